#pragma once

#include <vector>

#include "game/framework/prices/price_data.h"
#include "game/menu/equipment/items/unique_equipment_data.h"

namespace Prototypes {

// Each equipment slot has a currency of its own, its blueprints, which level-ups use up.
struct BlueprintsHelper {
  static std::vector<CurrencyType> GetBlueprintsTypes();
  static CurrencyType GetRandomBlueprintType();
  // Blueprint_Unknown cannot be spent: it stands for a random kind. Any other currency is itself.
  static CurrencyType ResolveUnknownBlueprint(CurrencyType _currencyType);

  static CurrencyType ConvertEquipmentTypeToBlueprintType(Equipment::EquipmentSlotType _slotType);
  static std::vector<CurrencyType> ConvertEquipmentTypeToBlueprintType(
      const std::vector<Equipment::EquipmentSlotType>& _slotTypes);

  // Blueprint_Unknown is one too.
  static bool IsBlueprintCurrency(CurrencyType _currencyType);
};

}  // namespace Prototypes
