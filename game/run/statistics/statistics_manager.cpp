/*
 * Keeps a run's totals of loot and reports boss fights to analytics. Pickups pass through one
 * method that updates a tally and raises an event with the new total, and a resumed run's coins
 * take the same path. The tallies live in memory, while the count of boss fight attempts lives in
 * the save and so outlasts the run.
 */
#include "game/run/statistics/statistics_manager.h"

#include <limits>

#include "game/combat/enemies/enemy.h"
#include "game/combat/experience/experience_controller.h"
#include "game/framework/analytics/analytics_manager.h"
#include "game/framework/save/save_manager.h"
#include "game/menu/currency/currency_manager.h"
#include "game/menu/rewards/reward_data.h"

namespace Prototypes::Duvodoved::Gameplay {
namespace {

using Tally = std::pair<CurrencyType, int>;

void TrackBossEvent(std::string _category, const Enemy& _boss, std::string _label, int _value) {
  AnalyticsManager::GetTracker<GameplayTracker>().TrackEvent(
      std::move(_category), LogMessageBuilder::RemoveCloneFromGameObjectName(_boss.GetObject()), std::move(_label),
      _value);
}

}  // namespace

void CollectedRewardsStatistics::CurrencyCollected(CurrencyType _type, int _amount) {
  auto tally = std::ranges::find(collectedCurrencies, _type, &Tally::first);
  // A currency seen for the first time is appended, which keeps the list in order of discovery.
  // The iterator is taken anew because growing the vector can invalidate the old one.
  if (tally == collectedCurrencies.end()) tally = collectedCurrencies.emplace(tally, _type, 0);
  // Caps the sum at the largest int instead of overflowing: with 5 left to the limit, a pickup of
  // 10 adds 5.
  tally->second += std::min(_amount, std::numeric_limits<int>::max() - std::max(tally->second, 0));
  OnCurrencyChanged.Raise(_type, tally->second);
}

int CollectedRewardsStatistics::GetCollectedCurrencyAmount(CurrencyType _type) const {
  const auto tally = std::ranges::find(collectedCurrencies, _type, &Tally::first);
  return tally == collectedCurrencies.end() ? 0 : tally->second;
}

RewardList CollectedRewardsStatistics::GetCollectedRewards() const {
  RewardList rewards;
  for (const auto& [type, amount] : collectedCurrencies) {
    rewards.push_back(
        std::make_shared<RewardData>(Currency::CurrencyManager::GetCurrencyIcon(type), std::to_string(amount)));
  }
  for (const auto& item : collectedEquipment) rewards.push_back(std::make_shared<EquipmentRewardData>(item));
  return rewards;
}

int FightingStatisticsSaver::GetBossFightAttempt() { return SaveManager::GetInt(BOSS_FIGHT_ATTEMPT_SAVE_KEY); }

int FightingStatisticsSaver::IncreaseBossFightAttempt() {
  return IdGenerator(std::string(BOSS_FIGHT_ATTEMPT_SAVE_KEY)).GetNextId();
}

void FightingStatisticsSaver::ResetBossFightAttempt() { SaveManager::SetInt(BOSS_FIGHT_ATTEMPT_SAVE_KEY, 0); }

void FightingStatistics::FinalBossDead(const Enemy& _finalBoss) {
  TrackBossDead(_finalBoss);
  currentStageStatistics.isFinalBossDead = true;
}

void FightingStatistics::TrackBossDead(const Enemy& _boss) {
  // The winning fight counts as an attempt too: with a saved count of 2 this reports 3, and the
  // next boss starts from 0 again.
  TrackBossEvent("BossDefeated", _boss, "", FightingStatisticsSaver::IncreaseBossFightAttempt());
  FightingStatisticsSaver::ResetBossFightAttempt();
}

void FightingStatistics::PlayerDiedDuringBossFight(const Enemy& _boss) {
  // The count is raised once per death and kept, so the next fight goes on from it.
  TrackBossEvent("BossNotDefeated", _boss, "Attempt", FightingStatisticsSaver::IncreaseBossFightAttempt());
  TrackBossEvent("BossNotDefeated", _boss, "PlayerLevel", ExperienceController::Instance()->GetCurrentLevel());
}

void StatisticsManager::Prepare(const StageProgressData* _record) {
  // Adds to the tally rather than setting it, so a second call would count the coins twice. A zero
  // is skipped because it would leave a coin entry of 0 among the rewards.
  if (_record && _record->CoinsCollected > 0) {
    collectedRewardsStatistics.CurrencyCollected(CurrencyType::Coins, _record->CoinsCollected);
  }
}

void StatisticsManager::SetProgressSave(StageProgressData& _record) const {
  _record.CoinsCollected = collectedRewardsStatistics.GetCollectedCurrencyAmount(CurrencyType::Coins);
}

}  // namespace Prototypes::Duvodoved::Gameplay
