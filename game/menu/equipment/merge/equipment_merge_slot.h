/*
 * Declares a clickable slot that holds at most one item, and the circle on which such slots are
 * laid out. A slot is shown before it is filled and emptied before it is hidden; otherwise it logs
 * an error. It shares ownership of its item, so the item outlives its removal from elsewhere while
 * the slot holds it.
 */
#pragma once

#include <vector>

#include "game/framework/ui/buttons/button_base.h"
#include "game/menu/equipment/items/equipment_data.h"

namespace Prototypes::MainMenu {
class ClickIdleAnimation;
}

namespace Prototypes::Equipment {

// A place for one item of a merge, or for its result.
class EquipmentMergeSlot : public ButtonBase {
 public:
  // Boxes into which the pictures are fitted with their proportions kept.
  static inline const Vec2 PREFERED_ICON_SIZE{110, 110};
  static inline const Vec2 PREFERED_FRAME_SIZE{143, 152};

  void Show() { SetOnScreen(true); }
  void Hide() { SetOnScreen(false); }

  // Replaces any item already held; null is not accepted, so use RemoveEquipment to empty the
  // slot.
  void SetEquipment(EquipmentPtr _equipmentData);
  void RemoveEquipment();
  bool ContainsEquipment() const { return equipmentData != nullptr; }
  const EquipmentPtr& GetEquipmentData() const { return equipmentData; }

  void SetSlotInteractive(bool _interactive);
  void SetIdleAnimationState(bool _isPlaying);

  // Raised for an empty slot too, so listeners check for an item themselves.
  Event<EquipmentMergeSlot&> OnSlotClicked;

 private:
  void ButtonClicked() override;

  void SetOnScreen(bool _onScreen);
  void SetPictures(Sprite _icon, Sprite _frame);

  Ref<Image> slotIconRenderer;
  Ref<Image> slotFrameRenderer;
  Ref<Image> slotDisabledRenderer;
  Ref<MainMenu::ClickIdleAnimation> idleAnimation;
  Ref<Object> graphics;
  EquipmentPtr equipmentData;
  // Follows Show and Hide only, and starts false even if the graphics are active.
  bool onScreen = false;
  BOOST_DESCRIBE_CLASS(EquipmentMergeSlot, (ButtonBase), (), (),
                       (slotIconRenderer, slotFrameRenderer, slotDisabledRenderer, idleAnimation, graphics))
};

// Spreads slots evenly over a circle. Angles are in degrees, anticlockwise from the right.
class EquipmentMergeCircle : public Component {
 public:
  void SetButtonsAroundCircle(const std::vector<Ref<EquipmentMergeSlot>>& _slots, bool _clockwise,
                              float _angleOffset) const;
  Vec2 CalculatePositionOnCircle(float _angle) const;

 private:
  float circleRadius = 0;
  BOOST_DESCRIBE_CLASS(EquipmentMergeCircle, (Component), (), (), (circleRadius))
};

}  // namespace Prototypes::Equipment
