/*
 * Works out an item's stats from its definition's lines and the rarity and level in its record.
 * GetAllStats goes through the stat types, takes the total from one method and the way it is
 * applied from another, and joins the two. Nothing is cached, so a level change counts from the
 * next call.
 */
#include "game/menu/equipment/items/equipment_data.h"

#include "platform/text/enum_names.h"

namespace Prototypes::Equipment {

float EquipmentData::GetStatsValueOfType(StatsType _statsType) const {
  float total = 0;
  for (const auto& line : ConstantEquipmentData->GetStats()) {
    if (line->GetStatsType() != _statsType || line->GetRequiredItemRarity() > GetRarity()) continue;
    // Lines of one type add up: at level 4, a base of 10 growing by 2 and a fixed base of 5 give
    // 10 + 6 + 5 = 21.
    total += line->GetBaseStats(GetRarity());
    if (line->IsLevelUpAllowed()) {
      total += GetStatsIncreaseForEachEquipmentLevel(GetLevel(), line->GetStatsIncreasePerLevelData());
    }
  }
  return total;
}

int EquipmentData::GetStatsIncreaseForEachEquipmentLevel(int _level,
                                                         const StatsIncreasePerLevelData& _increaseData) const {
  return _increaseData.GetStatsIncreaseForEachLevel(GetRarity(), _level);
}

std::optional<StatsValueData> EquipmentData::TryGetStatsDataForType(StatsType _statsType) const {
  for (const auto& line : ConstantEquipmentData->GetStats()) {
    // Rarity is not checked, so even a locked first line decides how the total is applied.
    if (line->GetStatsType() == _statsType) return line->CreateStatsValueData();
  }
  return std::nullopt;
}

std::vector<StatsValueData> EquipmentData::GetAllStats() const {
  std::vector<StatsValueData> allStats;
  for (const StatsType type : platform::EnumValues<StatsType>()) {
    const float total = GetStatsValueOfType(type);
    // A type without an unlocked line ends here, before its data is looked up.
    if (total == 0) continue;
    if (auto stats = TryGetStatsDataForType(type)) {
      stats->Value = total;
      allStats.push_back(*stats);
    } else {
      Logger::LogError("Stats value not found " + platform::EnumName(type));
    }
  }
  return allStats;
}

std::vector<PriceData> EquipmentData::GetLevelUpPrices() const {
  // The level cap plays no part here, so an item at the cap still gets a price. The manager checks
  // the cap.
  return ConstantEquipmentData->GetLevelUpPrices().GetLevelUpPrice(GetLevel(), GetSlotType());
}

}  // namespace Prototypes::Equipment
