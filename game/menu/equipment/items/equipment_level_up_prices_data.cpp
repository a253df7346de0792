/*
 * Prices level steps by a formula over the level, with the slot choosing the kind of blueprint.
 * The refund adds up the same two functions that price a single step, so it matches what was paid.
 * Changing the formula therefore also changes the refund for levels bought earlier.
 */
#include "game/menu/equipment/items/equipment_level_up_prices_data.h"

#include <limits>

#include "game/menu/equipment/items/equipment_data.h"
#include "game/menu/rewards/blueprints_helper.h"
#include "platform/text/numbers.h"

namespace Prototypes::Equipment {
namespace {

// From level 10 on, five levels in a row cost the same.
int GetPricedLevel(int _level) { return _level < 10 ? _level : _level - _level % 5; }

std::vector<PriceData> MakePrices(int _coins, int _blueprints, EquipmentSlotType _slotType) {
  return {{PriceType::Currency, CurrencyType::Coins, _coins, {}},
          {PriceType::Currency, BlueprintsHelper::ConvertEquipmentTypeToBlueprintType(_slotType), _blueprints, {}}};
}

}  // namespace

int EquipmentLevelUpPricesData::GetCoinsPrice(int _level) const {
  // Level 7 costs 700 coins, and levels 10 to 14 cost 1000 each. The product is a double, so a
  // huge level does not overflow before the rounding.
  return platform::RoundToInt(100.0 * GetPricedLevel(_level));
}

int EquipmentLevelUpPricesData::GetBlueprintsAmount(int _level) const {
  if (_level <= 3) return 1;
  if (_level <= 6) return 2;
  if (_level <= 9) return 3;
  if (_level <= 14) return 4;
  // Levels 15 to 19 take 5 blueprints and levels 20 to 24 take 10.
  return GetPricedLevel(_level) - 10;
}

std::vector<PriceData> EquipmentLevelUpPricesData::GetLevelUpPrice(int _level, EquipmentSlotType _slotType) const {
  return MakePrices(GetCoinsPrice(_level), GetBlueprintsAmount(_level), _slotType);
}

// The item's own level is left out, as its step has not been paid: level 4 gives 100 + 200 + 300 =
// 600 coins and 3 blueprints, and level 1 gives zero of both.
std::vector<PriceData> EquipmentLevelUpPricesData::GetAllLevelUpPrices(int _level, EquipmentSlotType _slotType) const {
  // A double can go past the int limit, which the loop's condition needs in order to stop there.
  double coins = 0;
  int blueprints = 0;
  // A damaged save may hold any level, so the sum ends where no wallet could take it.
  for (int level = 1; level < _level && coins < std::numeric_limits<int>::max(); ++level) {
    coins += GetCoinsPrice(level);
    blueprints += GetBlueprintsAmount(level);
  }
  return MakePrices(platform::RoundToInt(coins), blueprints, _slotType);
}

std::vector<PriceData> EquipmentLevelUpPricesData::GetAllLevelUpPrices(const EquipmentData& _equipmentData) const {
  return GetAllLevelUpPrices(_equipmentData.GetLevel(), _equipmentData.GetSlotType());
}

}  // namespace Prototypes::Equipment
