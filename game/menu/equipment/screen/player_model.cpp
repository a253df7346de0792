/*
 * Puts item models on the hero's figure. PlayerModel picks the slot by the item's slot type and
 * clones the item's prefab under it; the slot then destroys its earlier model and lays out the new
 * one. A missing slot is logged and the request is dropped.
 */
#include "game/menu/equipment/screen/player_model.h"

#include "platform/text/enum_names.h"

namespace Prototypes::Equipment {
namespace {

// The first entry for the equipment screen wins. Without one the fallback stands: the model's own
// scale for sizes, zero for positions.
Vec3 GetMenuValue(const std::vector<EquipmentValue>& _values, Vec3 _otherwise) {
  const auto entry = std::ranges::find(_values, ValueType::MainMenuEquipmentScreen, &EquipmentValue::valueType);
  return entry == _values.end() ? _otherwise : entry->value;
}

}  // namespace

void PlayerModelEquipmentSlot::SetEquipment(Object& _model, const EquipmentData& _data) {
  RemoveEquipment();
  equipmentModel = _model;

  const ConstantEquipmentData& definition = *_data.ConstantEquipmentData;
  Transform& model = _model.GetTransform();
  // The parent comes first because the rotation, scale and position below are local to the slot.
  model.SetParent(GetTransform(), Keep::Local);
  model.SetLocalRotation(Euler(Vec3(0)));
  model.SetLocalScale(GetMenuValue(definition.GetModelSizes(), model.GetLocalScale()));
  model.SetLocalPosition(GetMenuValue(definition.GetModelPositions(), Vec3(0)));
}

void PlayerModelEquipmentSlot::RemoveEquipment() {
  if (equipmentModel) equipmentModel->DestroyNow();
}

void PlayerModel::SetEquipment(const EquipmentData& _data) {
  const auto slot = GetModelEquipmentSlotByType(_data.GetSlotType());
  if (!slot) return;
  if (const Ref<Object> prefab = _data.ConstantEquipmentData->GetModelPrefab()) {
    slot->SetEquipment(Clone(prefab, slot->GetTransform()), _data);
  } else {
    // An item without a prefab still clears the slot, so the model of the previous item doesn't
    // stay on show.
    slot->RemoveEquipment();
  }
}

void PlayerModel::RemoveEquipment(const EquipmentData& _data) {
  if (const auto slot = GetModelEquipmentSlotByType(_data.GetSlotType())) slot->RemoveEquipment();
}

void PlayerModel::RemoveAllEquipment() {
  for (const auto& slot : equipmentSlots) slot->RemoveEquipment();
}

Ref<PlayerModelEquipmentSlot> PlayerModel::GetModelEquipmentSlotByType(EquipmentSlotType _slotType) const {
  for (const auto& slot : equipmentSlots) {
    if (slot->GetSlotType() == _slotType) return slot;
  }
  Logger::LogError("Equipment slot not found in player model: " + platform::EnumName(_slotType));
  return nullptr;
}

}  // namespace Prototypes::Equipment
