#pragma once

#include <optional>

#include "engine/ui/pointer.h"
#include "game/framework/foundation.h"

namespace Prototypes {

BOOST_DEFINE_ENUM_CLASS(AxisOptions, Both, Horizontal, Vertical)

// An on-screen stick: a ring with a knob. It follows the first pointer that presses it and ignores all others until
// that one lifts.
class Joystick : public Component, public PressHandler, public DragHandler {
 public:
  // Each from -1 to 1.
  float GetHorizontal() const { return snapX ? SnapFloat(input.x, AxisOptions::Horizontal) : input.x; }
  float GetVertical() const { return snapY ? SnapFloat(input.y, AxisOptions::Vertical) : input.y; }
  Vec2 GetDirection() const { return {GetHorizontal(), GetVertical()}; }
  // A finger that rests inside the dead zone does not count.
  bool Exists() const { return GetDirection() != Vec2(0); }

  void SetHandleRange(float _range) { handleRange = std::abs(_range); }
  void SetDeadZone(float _deadZone) { deadZone = std::abs(_deadZone); }
  void SetAxisOptions(AxisOptions _options) { axisOptions = _options; }
  void SetSnapX(bool _snap) { snapX = _snap; }
  void SetSnapY(bool _snap) { snapY = _snap; }

  // Lets go of the pointer as if it had lifted.
  void ForceRemoveTouch();

  void OnPointerDown(const PointerEvent& _evData) override;
  void OnDrag(const PointerEvent& _evData) override;
  void OnPointerUp(const PointerEvent& _evData) override;

 protected:
  void OnFirstFrame() override;
  virtual void OnTouchBegan(const Vec2& /*_screenPosition*/) {}
  virtual void RemoveClick();

  Vec2 ScreenPointToAnchoredPosition(const Vec2& _screenPosition) const;

  Ref<UiTransform> background;
  std::optional<int> pointerId;

 private:
  void FormatInput();
  void HandleInput();
  float SnapFloat(float _value, AxisOptions _snapAxis) const;

  float handleRange = 1;  // How far the knob travels, in radii of the ring.
  float deadZone = 0;     // Likewise in radii.
  AxisOptions axisOptions = AxisOptions::Both;
  bool snapX = false;
  bool snapY = false;
  Ref<UiTransform> handle;
  Vec2 input;
  BOOST_DESCRIBE_CLASS(Joystick, (Component), (), (background),
                       (handleRange, deadZone, axisOptions, snapX, snapY, handle))
};

// Its ring stays where it was put.
class FixedJoystick : public Joystick {
  BOOST_DESCRIBE_CLASS(FixedJoystick, (Joystick), (), (), ())
};

// Its ring appears under the finger, anywhere on its object, and is hidden otherwise.
class FloatingJoystick : public Joystick {
 public:
  // Makes it ready before its own first frame.
  void Initialize() { OnFirstFrame(); }

 private:
  void OnFirstFrame() override;
  void OnTouchBegan(const Vec2& _screenPosition) override;
  void RemoveClick() override;

  BOOST_DESCRIBE_CLASS(FloatingJoystick, (Joystick), (), (), ())
};

}  // namespace Prototypes
