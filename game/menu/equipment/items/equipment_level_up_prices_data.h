#pragma once

#include <vector>

#include "game/framework/foundation.h"
#include "game/framework/prices/price_data.h"
#include "game/menu/equipment/items/unique_equipment_data.h"

namespace Prototypes::Equipment {

struct EquipmentData;

// The rule that prices an item's levels. Each list of prices is the coins, then the blueprints of the item's slot.
class EquipmentLevelUpPricesData : public DataAsset {
 public:
  // These three are for the step from `_level` to the next.
  int GetCoinsPrice(int _level) const;
  int GetBlueprintsAmount(int _level) const;
  std::vector<PriceData> GetLevelUpPrice(int _level, EquipmentSlotType _slotType) const;

  // What the climb from level 1 cost, which is what a reset pays back.
  std::vector<PriceData> GetAllLevelUpPrices(int _level, EquipmentSlotType _slotType) const;
  std::vector<PriceData> GetAllLevelUpPrices(const EquipmentData& _equipmentData) const;

 private:
  BOOST_DESCRIBE_CLASS(EquipmentLevelUpPricesData, (DataAsset), (), (), ())
};

}  // namespace Prototypes::Equipment
