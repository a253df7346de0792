/*
 * Places a rectangle from its anchors, pivot, anchored position and size delta. The setters store
 * their values and run Place, which derives the local position and rect from the parent's rect
 * and, if the rect changed, places the interface children in turn. Setting a local position goes
 * the other way and derives the anchored position from it.
 */
#include "engine/scene/ui_transform.h"

#include "engine/core/traced_error.h"

namespace engine {

Rect UiTransform::GetWorldRect() const {
  Vec2 low = ToWorld(Vec3(rect.min, 0));
  Vec2 high = low;
  for (const Vec2& corner : {Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    const Vec2 point = ToWorld(Vec3(rect.min + rect.size * corner, 0));
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return {low, high - low};
}

void UiTransform::SetAnchors(const Vec2& _min, const Vec2& _max) {
  anchorMin = _min;
  anchorMax = _max;
  Place();
}

void UiTransform::SetPivot(const Vec2& _pivot) {
  pivot = _pivot;
  Place();
}

void UiTransform::SetAnchoredPosition(const Vec2& _position) {
  anchoredPosition = _position;
  Place();
}

void UiTransform::SetSizeDelta(const Vec2& _sizeDelta) {
  sizeDelta = _sizeDelta;
  Place();
}

void UiTransform::SetOffsets(const Vec2& _min, const Vec2& _max) {
  const Vec2 size = _max - _min;
  // Stored directly, so that only SetSizeDelta places. With offsets 10 and -20 on one axis and
  // pivot 0.5, the size delta is -30 and the position 10 - 15 = -5.
  anchoredPosition = _min + size * pivot;
  SetSizeDelta(size);
}

void UiTransform::SetLocalPosition(const Vec3& _position) {
  anchoredPosition = Vec2(_position) - GetAnchorPoint();
  Transform::SetLocalPosition(_position);
}

std::unique_ptr<Transform> UiTransform::CopyPlacement() const {
  auto copy = std::make_unique<UiTransform>();
  copy->CopyPlacementFrom(*this);
  copy->anchorMin = anchorMin;
  copy->anchorMax = anchorMax;
  copy->pivot = pivot;
  copy->anchoredPosition = anchoredPosition;
  copy->SetSizeDelta(sizeDelta);
  return copy;
}

void UiTransform::OnParentChanged() {
  ++parentChangeCount;
  Place();
}

Rect UiTransform::GetParentRect() const {
  const UiTransform* uiParent = GetParent() ? GetParent()->AsUi() : nullptr;
  return uiParent ? uiParent->rect : Rect();
}

Vec2 UiTransform::GetAnchorPoint() const {
  const Rect parentRect = GetParentRect();
  return parentRect.min + parentRect.size * glm::mix(anchorMin, anchorMax, pivot);
}

void UiTransform::Place() {
  const Vec3 position(GetAnchorPoint() + anchoredPosition, GetLocalPosition().z);
  // Calls the base version, since the override would work the anchored position out anew.
  if (position != GetLocalPosition()) Transform::SetLocalPosition(position);

  // A parent 100 wide, anchors 0.25 and 0.75 and a delta of 10 give 60; with pivot 0.5 the rect
  // runs from -30 to 30.
  const Vec2 size = GetParentRect().size * (anchorMax - anchorMin) + sizeDelta;
  const Rect placed{-size * pivot, size};
  // Children are placed against this rect alone, so they need no new placing when only the
  // position moved.
  if (std::exchange(rect, placed) == placed) return;
  for (Transform* child : GetChildren()) {
    if (UiTransform* ui = child->AsUi()) ui->Place();
  }
}

UiTransform& UiOf(const Object& _object) {
  UiTransform* ui = _object.GetTransform().AsUi();
  if (!ui) throw TracedError(_object.GetName() + " is not an interface object");
  return *ui;
}

}  // namespace engine
