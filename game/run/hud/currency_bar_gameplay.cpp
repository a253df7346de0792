/*
 * Shows the amount of a currency collected in the run, read once on the first frame and then kept
 * current by an event while the bar is enabled.
 */
#include "game/run/hud/currency_bar_gameplay.h"

#include "game/run/flow/gameplay_manager.h"
#include "game/run/statistics/statistics_manager.h"

namespace Prototypes::Duvodoved::Gameplay {

void CurrencyBarGameplay::OnFirstFrame() {
  CurrencyBar::OnFirstFrame();
  // A resumed run may have its coins back already.
  const auto statistics = GameplayManager::Instance() ? GameplayManager::GetStatisticsManager() : nullptr;
  SetCurrencyText(statistics ? statistics->GetCollectedRewardsStatistics().GetCollectedCurrencyAmount(currency) : 0);
}

void CurrencyBarGameplay::OnEnable() {
  // The event belongs to the class, not to one run's statistics, so OnDisable has to remove this
  // bar from it.
  CollectedRewardsStatistics::OnCurrencyChanged.Add(this, &CurrencyBarGameplay::OnCurrencyChanged);
}

void CurrencyBarGameplay::OnDisable() { CollectedRewardsStatistics::OnCurrencyChanged.Remove(this); }

}  // namespace Prototypes::Duvodoved::Gameplay
