/*
 * Keeps a slot's item and its two pictures in step, and places slots on a circle. Filling a slot
 * draws the item's icon and the frame of its rarity; emptying it clears both. Clicks are passed on
 * with the slot itself, and what they mean is left to the listener.
 */
#include "game/menu/equipment/merge/equipment_merge_slot.h"

#include "game/framework/ui/sizing/ui_utility.h"
#include "game/menu/equipment/inventory/equipment_manager.h"
#include "game/menu/popups/click_idle_animation.h"

namespace Prototypes::Equipment {
namespace {

void SetPicture(Image& _image, Sprite _sprite, Vec2 _box) {
  _image.SetSprite(_sprite);
  // Covers an emptied slot as well as a rarity that has no frame in the settings.
  _image.SetEnabled(static_cast<bool>(_sprite));
  if (_sprite) UIUtility::SetImageSizePreservingAspect(_image, _box.x, _box.y);
}

}  // namespace

void EquipmentMergeSlot::SetEquipment(EquipmentPtr _equipmentData) {
  // This only logs, and the item is set all the same. The item must not be null, as its data is
  // read below.
  if (!onScreen) Logger::LogError("Equipment merge slot: can't set equipment slot is not on the screen");
  equipmentData = std::move(_equipmentData);
  SetPictures(equipmentData->ConstantEquipmentData->GetIcon(),
              EquipmentManager::Instance()->GetRaritySettings().GetRarityFrame(equipmentData->GetRarity()));
}

void EquipmentMergeSlot::RemoveEquipment() {
  // Emptying an empty slot is harmless, even off screen, so the merger may ask for it on every
  // update.
  if (!equipmentData) return;
  if (!onScreen) Logger::LogError("Equipment merge slot: can't remove equipment slot is not on the screen");
  equipmentData.reset();
  SetPictures({}, {});
}

void EquipmentMergeSlot::SetSlotInteractive(bool _interactive) {
  slotDisabledRenderer->SetEnabled(!_interactive);
  GetButton()->SetInteractable(_interactive);
}

void EquipmentMergeSlot::SetIdleAnimationState(bool _isPlaying) {
  idleAnimation->UseAnimation(_isPlaying);
  // Stopping may catch the animation midway, so the scale is put back to 1.
  if (!_isPlaying) idleAnimation->GetTransform().SetLocalScale(Vec3(1));
}

void EquipmentMergeSlot::ButtonClicked() {
  ButtonBase::ButtonClicked();
  OnSlotClicked.Raise(*this);
}

void EquipmentMergeSlot::SetOnScreen(bool _onScreen) {
  onScreen = _onScreen;
  graphics->SetActive(_onScreen);
}

void EquipmentMergeSlot::SetPictures(Sprite _icon, Sprite _frame) {
  SetPicture(*slotIconRenderer, _icon, PREFERED_ICON_SIZE);
  SetPicture(*slotFrameRenderer, _frame, PREFERED_FRAME_SIZE);
}

void EquipmentMergeCircle::SetButtonsAroundCircle(const std::vector<Ref<EquipmentMergeSlot>>& _slots, bool _clockwise,
                                                  float _angleOffset) const {
  for (size_t i = 0; i < _slots.size(); ++i) {
    // Three slots are 120 degrees apart; clockwise from an offset of 90 they stand at 90, -30 and
    // -150, the first at the top. An empty list never reaches the division.
    const float angle = 360.0f / _slots.size() * i;
    UiOf(*_slots[i]).SetAnchoredPosition(CalculatePositionOnCircle((_clockwise ? -angle : angle) + _angleOffset));
  }
}

Vec2 EquipmentMergeCircle::CalculatePositionOnCircle(float _angle) const {
  return circleRadius * Vec2(std::cos(glm::radians(_angle)), std::sin(glm::radians(_angle)));
}

}  // namespace Prototypes::Equipment
