/*
 * Looks up a stat line's base and growth by rarity, and multiplies the growth by the levels
 * gained. A rarity without a row is logged and counts as 0, so totals can still be formed. The
 * level cap comes from the manager's rarity settings and not from the line.
 */
#include "game/menu/equipment/items/equipment_stats.h"

#include "game/menu/equipment/inventory/equipment_manager.h"
#include "platform/text/enum_names.h"
#include "platform/text/numbers.h"

namespace Prototypes::Equipment {

int BaseStatsSettings::GetBaseStatsValue(Rarity _rarity) const {
  const auto row = std::ranges::find(increaseSettings, _rarity, &BaseStatsIncrease::Rarity);
  if (row != increaseSettings.end()) return row->BaseStatsValue;
  Logger::LogError("Base stats increase settings: base stats value not found for " + platform::EnumName(_rarity) +
                   " rarity");
  return 0;
}

int StatsIncreasePerLevelData::GetStatsIncrease(Rarity _rarity) const {
  const auto row = std::ranges::find(statsIncrease, _rarity, &StatsIncrease::Rarity);
  if (row != statsIncrease.end()) return row->StatsValue;
  Logger::LogError("Stats increase per level data: can't find stats increase value for rarity " +
                   platform::EnumName(_rarity));
  return 0;
}

int StatsIncreasePerLevelData::GetStatsIncreaseForEachLevel(Rarity _rarity, int _level) const {
  // Level 1 has the base value only, so a growth of 2 gives 2 * 3 = 6 at level 4. Lower levels,
  // such as 0 from an unreadable save field, also add nothing.
  return _level < 2 ? 0 : platform::RoundToInt(GetStatsIncrease(_rarity) * (_level - 1.0));
}

bool EquipmentStats::CanLevelUpStats(Rarity _rarity, int _currentLevel) const {
  // A line that does not grow answers before the manager is asked.
  return IsLevelUpAllowed() &&
         _currentLevel < EquipmentManager::Instance()->GetRaritySettings().GetRarityMaxLevel(_rarity);
}

}  // namespace Prototypes::Equipment
