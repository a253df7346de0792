/*
 * Finds item definitions and slot icons by walking the asset's lists, where the first match wins
 * and a miss is logged and returns an empty result.
 */
#include "game/menu/equipment/items/constant_equipment_data.h"

#include "platform/text/enum_names.h"

namespace Prototypes::Equipment {

std::shared_ptr<ConstantEquipmentData> EquipmentConstantDataHolder::GetData(
    const std::string& _uniqueIdentifier) const {
  for (const auto& data : constantEquipmentData) {
    // Unset entries of the asset are skipped.
    if (data && data->GetUniqueIdentifier() == _uniqueIdentifier) return data;
  }
  Logger::LogError("Equipment database: data not found, identifier " + _uniqueIdentifier);
  return nullptr;
}

Sprite EquipmentTypeIconsHolder::GetEquipmentTypeIcon(EquipmentSlotType _slotType) const {
  const auto row = std::ranges::find(equipmentTypeIcons, _slotType, &EquipmentTypeIcon::EquipmentType);
  if (row != equipmentTypeIcons.end()) return row->Icon;
  Logger::LogError("Equipment type icon not found " + platform::EnumName(_slotType));
  // The unknown-type picture is not put in here; a caller that wants it asks
  // GetUnknownEquipmentType.
  return {};
}

}  // namespace Prototypes::Equipment
