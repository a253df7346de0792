#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/menu/equipment/items/constant_equipment_data.h"

namespace Prototypes::Equipment {

// One owned item: its definition and its saved record. Every query of the inventory builds new ones, so two objects may
// stand for the same item; its identity is its id.
struct EquipmentData {
  int GetId() const { return UniqueEquipmentData.EquipmentId; }
  Rarity GetRarity() const { return UniqueEquipmentData.Rarity; }
  int GetLevel() const { return UniqueEquipmentData.Level; }
  EquipmentSlotType GetSlotType() const { return ConstantEquipmentData->GetSlotType(); }

  // The sum of the lines of that type which the item's rarity has unlocked.
  float GetStatsValueOfType(StatsType _statsType) const;
  int GetStatsIncreaseForEachEquipmentLevel(int _level, const StatsIncreasePerLevelData& _increaseData) const;
  // How the first line of that type is applied, with a value of 0.
  std::optional<StatsValueData> TryGetStatsDataForType(StatsType _statsType) const;
  // One entry for each type whose total is not 0, in the order of the types.
  std::vector<StatsValueData> GetAllStats() const;

  // Of the next level.
  std::vector<PriceData> GetLevelUpPrices() const;

  // 1 for the same item, else 0. It is no ordering.
  int CompareTo(const EquipmentData& _other) const { return GetId() == _other.GetId(); }

  std::shared_ptr<Equipment::ConstantEquipmentData> ConstantEquipmentData;
  Equipment::UniqueEquipmentData UniqueEquipmentData;
};

// A level-up or reset changes the item in place, and every holder must see that.
using EquipmentPtr = std::shared_ptr<EquipmentData>;
using EquipmentList = std::vector<EquipmentPtr>;

}  // namespace Prototypes::Equipment
