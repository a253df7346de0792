/*
 * Turns the drags of one pointer into a direction. A press claims the pointer and each drag
 * measures it from the ring's centre in radii, drops a disabled axis, applies the dead zone and
 * clamp, and moves the knob. Snapping happens only when the direction is read, so the knob still
 * follows the finger.
 */
#include "game/framework/input/joystick.h"

#include "engine/ui/canvas.h"

namespace Prototypes {

void Joystick::OnFirstFrame() {
  // Passing the authored values through the setters makes negative ones positive.
  SetHandleRange(handleRange);
  SetDeadZone(deadZone);
  if (!GetComponentInParents<Canvas>()) Log::Error("The Joystick is not placed inside a canvas");

  const Vec2 middle(0.5f);
  background->SetPivot(middle);
  handle->SetAnchors(middle, middle);
  handle->SetPivot(middle);
  handle->SetAnchoredPosition({});
}

void Joystick::OnPointerDown(const PointerEvent& _evData) {
  if (pointerId) return;
  pointerId = _evData.id;
  // The ring must be in place before OnDrag measures from it; a floating ring moves here.
  OnTouchBegan(_evData.position);
  OnDrag(_evData);
}

void Joystick::OnDrag(const PointerEvent& _evData) {
  if (pointerId != _evData.id) return;
  // In a ring 200 wide, a finger 50 right of centre gives 0.5. The minimum of 1 prevents division
  // by zero for a ring without size.
  const Vec2 radius = glm::max(background->GetSize() / 2.0f, 1.0f);
  input = Vec2(background->ToLocal(Vec3(_evData.position, 0))) / radius;
  FormatInput();
  HandleInput();
  handle->SetAnchoredPosition(input * radius * handleRange);
}

void Joystick::OnPointerUp(const PointerEvent& _evData) {
  if (pointerId == _evData.id) RemoveClick();
}

// With the pointer forgotten, further drags of the same finger are ignored until a new press.
void Joystick::ForceRemoveTouch() {
  if (pointerId) RemoveClick();
}

void Joystick::RemoveClick() {
  pointerId.reset();
  input = {};
  handle->SetAnchoredPosition({});
}

// Changes the origin from this object's pivot to the ring's anchor. With width 400, pivot 0.5 and
// anchor 0, a local x of -50 becomes 150.
Vec2 Joystick::ScreenPointToAnchoredPosition(const Vec2& _screenPosition) const {
  const UiTransform& baseRect = UiOf(*this);
  const Vec2 local = baseRect.ToLocal(Vec3(_screenPosition, 0));
  return local + (baseRect.GetPivot() - background->GetAnchorMax()) * baseRect.GetSize();
}

// Runs before the dead zone and clamp, so the dropped axis adds nothing to the length.
void Joystick::FormatInput() {
  if (axisOptions == AxisOptions::Horizontal) input.y = 0;
  if (axisOptions == AxisOptions::Vertical) input.x = 0;
}

void Joystick::HandleInput() {
  // A hair of rounding under a resting finger must not count as a push: any push moves the hero at full speed.
  input = glm::length(input) <= std::max(deadZone, 1e-4f) ? Vec2(0) : ClampLength(input, 1);
}

// An input of (0.3, 0.9) lies about 18 degrees from up, so x gives 0 and y gives 1. With a single
// axis only the sign counts.
float Joystick::SnapFloat(float _value, AxisOptions _snapAxis) const {
  if (axisOptions == AxisOptions::Both) {
    // Eight directions, each with a sector of 45 degrees.
    const float fromUp = AngleBetween(Vec3(input, 0), UP);
    if (_snapAxis == AxisOptions::Horizontal && (fromUp < 22.5f || fromUp > 157.5f)) return 0;
    if (_snapAxis == AxisOptions::Vertical && fromUp > 67.5f && fromUp < 112.5f) return 0;
  }
  return glm::sign(_value);
}

void FloatingJoystick::OnFirstFrame() {
  Joystick::OnFirstFrame();
  // This can run twice, through Initialize and on the own first frame, so a ring already held
  // stays visible.
  background->GetObject().SetActive(pointerId.has_value());
}

void FloatingJoystick::OnTouchBegan(const Vec2& _screenPosition) {
  background->SetAnchoredPosition(ScreenPointToAnchoredPosition(_screenPosition));
  background->GetObject().SetActive(true);
}

void FloatingJoystick::RemoveClick() {
  background->GetObject().SetActive(false);
  Joystick::RemoveClick();
}

}  // namespace Prototypes
