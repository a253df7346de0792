/*
 * Draws worn items in their slots and reports taps on them. SetData and ResetSlot store or clear
 * the item first and then share SetLook, which works out button, frame, placeholder and arrow from
 * whether an item is there. The controller picks a slot by its type and turns the slots' clicks
 * into one OnSlotClick event that carries the slot.
 */
#include "game/menu/equipment/screen/equipment_slot.h"

#include "game/framework/ui/buttons/press_animations.h"
#include "game/framework/ui/sizing/ui_utility.h"
#include "game/menu/currency/currency_manager.h"
#include "game/menu/equipment/collection/equipment_type_icon.h"
#include "game/menu/equipment/inventory/equipment_manager.h"

namespace Prototypes::Equipment {

void EquipmentSlot::OnCreate() {
  ButtonBase::OnCreate();
  // Must be read before ResetSlot, which writes originalIcon back into the renderer.
  originalIcon = iconRenderer->GetSprite();
  ResetSlot();
}

void EquipmentSlot::OnEnable() {
  Currency::CurrencyManager::OnCurrencyChanged.Add(this, [this](CurrencyType _type, int) {
    // Other currencies leave the arrow as it is.
    if (_type == CurrencyType::Coins) UpdateArrow();
  });
}

void EquipmentSlot::OnDisable() { Currency::CurrencyManager::OnCurrencyChanged.Remove(this); }

void EquipmentSlot::SetData(EquipmentPtr _equipmentData, const RaritySettingsData& _raritySettings) {
  equipmentData = std::move(_equipmentData);
  SetLook(equipmentData->ConstantEquipmentData->GetIcon(), PREFERRED_ICON_SIZE,
          fmt::format("Lv. {}", equipmentData->GetLevel()));
  frameRenderer->SetSprite(_raritySettings.GetRarityFrame(equipmentData->GetRarity()));
  equipmentTypeIcon->Show(*equipmentData);
}

void EquipmentSlot::ResetSlot() {
  equipmentData.reset();
  SetLook(originalIcon, ORIGINAL_ICON_SIZE, "");
  equipmentTypeIcon->Hide();
}

void EquipmentSlot::SetLook(Sprite _icon, Vec2 _iconBox, std::string _level) {
  GetButton()->SetEnabled(!IsEmpty());
  placeholderRenderer->GetObject().SetActive(IsEmpty());
  frameRenderer->GetObject().SetActive(!IsEmpty());
  iconRenderer->SetSprite(_icon);
  // Sized after the sprite is set, since the proportions come from it; an item gets a box of 230
  // by 230, an empty slot one of 140 by 136.
  UIUtility::SetImageSizePreservingAspect(*iconRenderer, _iconBox.x, _iconBox.y);
  levelText->SetText(std::move(_level));
  UpdateArrow();
}

void EquipmentSlot::UpdateArrow() {
  // The item is tested first, because an empty slot has none to pass on.
  levelUpAvailableArrow->GetObject().SetActive(equipmentData &&
                                               EquipmentManager::Instance()->CanLevelUpEquipment(*equipmentData));
}

EquippedEquipmentSlotsController::EquippedEquipmentSlotsController(std::vector<Ref<EquipmentSlot>> _equipmentSlots,
                                                                   const RaritySettingsData& _rarityFramesSettings)
    : equipmentSlots(std::move(_equipmentSlots)), rarityFramesSettings(_rarityFramesSettings) {
  for (const Ref<EquipmentSlot>& slot : equipmentSlots) {
    // The handler keeps this, so the controller must not move after construction; EquipmentScreen
    // builds it in place with emplace.
    slot->OnClick.Add(this, [this, slot] { OnSlotClick.Raise(*slot); });
  }
}

// Returns the first slot of the type, or null; the two callers below then skip the item without an
// error.
Ref<EquipmentSlot> EquippedEquipmentSlotsController::GetEquipmentSlotByType(EquipmentSlotType _slotType) const {
  for (const Ref<EquipmentSlot>& slot : equipmentSlots) {
    if (slot->GetSlotType() == _slotType) return slot;
  }
  return nullptr;
}

void EquippedEquipmentSlotsController::ShowEquipmentVisuals(const EquipmentPtr& _data) const {
  if (const auto slot = GetEquipmentSlotByType(_data->GetSlotType())) slot->SetData(_data, rarityFramesSettings);
}

void EquippedEquipmentSlotsController::RemoveEquipmentVisuals(const EquipmentData& _data) const {
  if (const auto slot = GetEquipmentSlotByType(_data.GetSlotType())) slot->ResetSlot();
}

void EquippedEquipmentSlotsController::RemoveAllEquipmentVisuals() const {
  for (const Ref<EquipmentSlot>& slot : equipmentSlots) slot->ResetSlot();
}

}  // namespace Prototypes::Equipment
