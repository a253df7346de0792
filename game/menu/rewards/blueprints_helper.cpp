/*
 * Maps equipment slots to their blueprint currencies, and draws one at random where the kind is
 * left open. It holds no state.
 */
#include "game/menu/rewards/blueprints_helper.h"

#include "game/framework/foundation.h"
#include "platform/text/enum_names.h"
#include "platform/text/strings.h"

namespace Prototypes {

using Equipment::EquipmentSlotType;

std::vector<CurrencyType> BlueprintsHelper::GetBlueprintsTypes() {
  // Blueprint_Unknown is left out, so a random draw can never return it.
  return {CurrencyType::Blueprint_Weapon, CurrencyType::Blueprint_Armor, CurrencyType::Blueprint_Boots,
          CurrencyType::Blueprint_Gloves};
}

CurrencyType BlueprintsHelper::GetRandomBlueprintType() {
  const std::vector<CurrencyType> types = GetBlueprintsTypes();
  // Range leaves out its upper bound: four types give an index from 0 to 3.
  return types[Random::Range(0, static_cast<int>(types.size()))];
}

CurrencyType BlueprintsHelper::ResolveUnknownBlueprint(CurrencyType _currencyType) {
  return _currencyType == CurrencyType::Blueprint_Unknown ? GetRandomBlueprintType() : _currencyType;
}

CurrencyType BlueprintsHelper::ConvertEquipmentTypeToBlueprintType(EquipmentSlotType _slotType) {
  switch (_slotType) {
    case EquipmentSlotType::Weapon:
      return CurrencyType::Blueprint_Weapon;
    case EquipmentSlotType::Armor:
      return CurrencyType::Blueprint_Armor;
    case EquipmentSlotType::Glove:
      return CurrencyType::Blueprint_Gloves;
    case EquipmentSlotType::Boots:
      return CurrencyType::Blueprint_Boots;
  }
  // Reached only by a slot without a case above. The log reports it, and the caller still gets a
  // currency that exists.
  Logger::LogError("Can't convert equipment type " + platform::EnumName(_slotType) + " to currency type");
  return CurrencyType::Blueprint_Weapon;
}

std::vector<CurrencyType> BlueprintsHelper::ConvertEquipmentTypeToBlueprintType(
    const std::vector<EquipmentSlotType>& _slotTypes) {
  std::vector<CurrencyType> types;
  // Order and duplicates are kept: Weapon, Boots, Weapon gives three entries.
  for (const EquipmentSlotType slotType : _slotTypes) types.push_back(ConvertEquipmentTypeToBlueprintType(slotType));
  return types;
}

bool BlueprintsHelper::IsBlueprintCurrency(CurrencyType _currencyType) {
  // Goes by the enumerator's name, so a new one with "Blueprint" in it counts at once, and a
  // renamed one may stop counting.
  return platform::Contains(platform::EnumName(_currencyType), "Blueprint");
}

}  // namespace Prototypes
