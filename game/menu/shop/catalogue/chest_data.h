#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/menu/shop/catalogue/drop_chances.h"
#include "game/menu/shop/catalogue/item_data.h"

namespace Prototypes::Shop {

// A chest of items. Each is drawn on its own, first its definition and then its rarity, and goes straight into the
// collection at level 1.
class ChestData : public ItemData {
 public:
  RewardList GiveRewards() override;

  int GetItemsToDropAmount() const { return itemsToDropAmount; }
  const Equipment::EquipmentList& GetLastRewardsEquipmentData() const { return lastRewardsEquipmentData; }

 private:
  std::vector<EquipmentDropChance> GetRewards() const;
  std::optional<EquipmentDropChance> GetEquipmentChanceToDrop() const;

  int itemsToDropAmount = 0;
  std::vector<std::shared_ptr<EquipmentDropChanceHolder>> equipmentDropChances;
  std::vector<std::shared_ptr<MultipleEquipmentsDropChanceHolder>> multipleEquipmentDropChances;
  Equipment::EquipmentList lastRewardsEquipmentData;
  BOOST_DESCRIBE_CLASS(ChestData, (ItemData), (), (),
                       (itemsToDropAmount, equipmentDropChances, multipleEquipmentDropChances))
};

}  // namespace Prototypes::Shop
