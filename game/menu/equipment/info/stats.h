#pragma once

#include <memory>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/framework/pools/objects_pooler.h"
#include "game/menu/equipment/items/equipment_data.h"

namespace Prototypes::Equipment {

// One stat line of an item: its value, the gain of the next level, and a lock while the item's rarity is too low.
class Stats : public Component {
 public:
  void SetData(std::shared_ptr<EquipmentStats> _equipmentStats, const UniqueEquipmentData& _uniqueEquipmentData);
  bool CanLevelUp() const;

 private:
  std::string GetValueText() const;

  Ref<Label> statsDescriptionText;
  Ref<Label> statsValueText;
  Ref<Image> lockImage;
  Ref<Image> iconImage;
  std::shared_ptr<EquipmentStats> equipmentStats;
  UniqueEquipmentData uniqueEquipmentData;
  BOOST_DESCRIBE_CLASS(Stats, (Component), (), (), (statsDescriptionText, statsValueText, lockImage, iconImage))
};

// Keeps one row for each stat line of an item.
class StatsSpawner {
 public:
  StatsSpawner(Ref<Stats> _prefab, Ref<Transform> _parent) : pooler(_prefab, _parent) {}

  void SetStats(const EquipmentData& _data);
  const std::vector<Ref<Stats>>& GetActiveStats() const { return pooler.GetUsedObjects(); }

 private:
  ObjectsPooler<Stats> pooler;
};

}  // namespace Prototypes::Equipment
