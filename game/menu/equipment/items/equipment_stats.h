#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/framework/foundation.h"
#include "game/menu/equipment/items/stats_value_data.h"
#include "game/menu/equipment/items/unique_equipment_data.h"

namespace Prototypes::Equipment {

// What a stat line is worth at level 1, by rarity.
class BaseStatsSettings : public DataAsset {
 public:
  struct BaseStatsIncrease {
    Equipment::Rarity Rarity{};
    int BaseStatsValue = 0;
    BOOST_DESCRIBE_CLASS(BaseStatsIncrease, (), (Rarity, BaseStatsValue), (), ())
  };

  int GetBaseStatsValue(Rarity _rarity) const;

 private:
  std::vector<BaseStatsIncrease> increaseSettings;
  BOOST_DESCRIBE_CLASS(BaseStatsSettings, (DataAsset), (), (), (increaseSettings))
};

// What a stat line gains with each level, by rarity.
class StatsIncreasePerLevelData : public DataAsset {
 public:
  struct StatsIncrease {
    Equipment::Rarity Rarity{};
    int StatsValue = 0;
    BOOST_DESCRIBE_CLASS(StatsIncrease, (), (Rarity, StatsValue), (), ())
  };

  int GetStatsIncrease(Rarity _rarity) const;
  // All that was gained on the way from level 1.
  int GetStatsIncreaseForEachLevel(Rarity _rarity, int _level) const;

 private:
  std::vector<StatsIncrease> statsIncrease;
  BOOST_DESCRIBE_CLASS(StatsIncreasePerLevelData, (DataAsset), (), (), (statsIncrease))
};

// One stat line of an item. It counts only from its required rarity on, and may grow with the item's level.
class EquipmentStats : public DataAsset {
 public:
  StatsType GetStatsType() const { return statsType; }
  const std::string& GetDescription() const { return description; }
  Rarity GetRequiredItemRarity() const { return requiredItemRarity; }
  bool IsLevelUpAllowed() const { return isLevelUpAllowed && statsIncreasePerLevelData; }
  // Only for a line that may level up.
  const StatsIncreasePerLevelData& GetStatsIncreasePerLevelData() const { return *statsIncreasePerLevelData; }

  int GetBaseStats(Rarity _rarity) const { return baseStats ? baseStats->GetBaseStatsValue(_rarity) : 0; }
  StatsValueData CreateStatsValueData() const { return {statsType, 0, valueType, operation}; }
  bool CanLevelUpStats(Rarity _rarity, int _currentLevel) const;

 private:
  StatsType statsType{};
  Operation operation = Operation::Add;
  StatsValueType valueType{};
  std::string description;
  Rarity requiredItemRarity{};
  std::shared_ptr<BaseStatsSettings> baseStats;
  bool isLevelUpAllowed = false;
  std::shared_ptr<StatsIncreasePerLevelData> statsIncreasePerLevelData;
  BOOST_DESCRIBE_CLASS(EquipmentStats, (DataAsset), (), (),
                       (statsType, operation, valueType, description, requiredItemRarity, baseStats, isLevelUpAllowed,
                        statsIncreasePerLevelData))
};

}  // namespace Prototypes::Equipment
