/*
 * Sums the hero's health and damage from three sources and caches the result. PlayerManager
 * creates the PlayerStatsGetter on first use and answers its stat queries through it. Only a new
 * save revision triggers another sum, so a source that changes without one goes unnoticed until
 * the next.
 */
#include "game/combat/stats/player_manager.h"

#include "game/framework/data/data_holder.h"
#include "game/framework/save/save_manager.h"
#include "game/menu/equipment/inventory/equipment_manager.h"
#include "game/meta/kingdom/data/kingdom_evolutions_shop_data.h"

namespace Prototypes::Duvodoved::Gameplay {

using Equipment::EquipmentManager;

const std::vector<StatsValueData>& PlayerStatsGetter::GetStats() {
  // Before the first sum saveRevision is empty and equals no revision, so the first call computes.
  if (saveRevision == SaveManager::GetRevision()) return stats;

  stats.clear();
  const auto worn = EquipmentManager::Instance()->GetEquipmentData(EquipmentManager::DataType::Equipped);
  for (const StatsType type : {StatsType::Health, StatsType::Damage}) {
    // The first base entry of a type counts; a missing one counts as 0.
    const auto base = std::ranges::find(baseStats, type, &StatsValueData::StatsType);
    int bonus = GetKingdomStats(type);
    for (const auto& item : worn) bonus += static_cast<int>(item->GetStatsValueOfType(type));
    stats.push_back(
        {type, (base != baseStats.end() ? base->Value : 0) + static_cast<float>(bonus), StatsValueType::Amount});
  }
  // Set last, so a sum cut short by an exception is done again on the next call.
  saveRevision = SaveManager::GetRevision();
  return stats;
}

int PlayerStatsGetter::GetKingdomStats(StatsType _type) const {
  int sum = 0;
  for (const auto& shop : kingdomDataHolder->GetDataOfType<Kingdom::KingdomEvolutionsShopData>()) {
    const auto products = shop->GetEvolutionProducts();
    for (int i = 0; i < std::ssize(products); ++i) {
      if (!shop->IsProductPurchased(i)) continue;
      // A percentage counts as an amount here.
      for (const StatsValueData& entry : products[i]->GetStatsData()) {
        if (entry.StatsType != _type) continue;
        // Each entry loses its fraction before it joins the sum: two of 1.6 add 2, not 3, and a
        // subtracted 2.7 takes away 2.
        sum += static_cast<int>(entry.Operation == Operation::Add ? entry.Value : -entry.Value);
      }
    }
  }
  return sum;
}

StatsValueData PlayerManager::GetDamageStats() {
  for (const StatsValueData& entry : GetStatsGetter().GetStats()) {
    if (entry.StatsType == StatsType::Damage) return entry;
  }
  Log::Error("Player damage stats not found");
  return {};
}

PlayerStatsGetter& PlayerManager::GetStatsGetter() {
  // The base stats are copied here, so later changes to the settings do not reach an existing
  // getter.
  if (!statsGetter) statsGetter.emplace(playerSettings->GetBaseStats(), kingdomDataHolder);
  return *statsGetter;
}

}  // namespace Prototypes::Duvodoved::Gameplay
