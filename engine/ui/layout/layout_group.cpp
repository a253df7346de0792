/*
 * Turns the slots that a derived group computes in Place into anchors, sizes and positions of the
 * children. Arrange keeps the last slots of each axis and writes only when they differ or when it
 * is forced.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/content/fields.h"
#include "engine/ui/layout/layout_element.h"

namespace engine {

Padding Padding::FromContent(const ContentNode& _node) {
  std::array<float, 4> sides{};
  if (_node.GetKind() == ContentNode::Kind::Scalar) {
    sides.fill(static_cast<float>(_node.AsNumber()));
  } else {
    ReadValue(_node, sides);
  }
  return {sides[0], sides[1], sides[2], sides[3]};
}

void LayoutGroup::Arrange(int _axis, bool _isForced) {
  std::vector<Slot> slots = Place(_axis);
  if (!_isForced && slots == applied[_axis]) return;

  const Vec2 topLeft(0, 1);
  for (const Slot& slot : slots) {
    UiTransform& child = *slot.child;
    Vec2 size = child.GetSize();
    if (slot.setsSize) size[_axis] = slot.size;
    Vec2 position = child.GetAnchoredPosition();
    const Vec2 pivot = child.GetPivot();
    // Slots count down from the top while y points up: a start of 10, a height of 40 and a pivot
    // of 0.5 give y = -30.
    position[_axis] = _axis == 0 ? slot.start + slot.size * pivot.x : -slot.start - slot.size * (1 - pivot.y);

    // With both anchors at one point the size delta is the size itself, so the size read earlier
    // keeps the other axis as it was.
    child.SetAnchors(topLeft, topLeft);
    child.SetSizeDelta(size);
    child.SetAnchoredPosition(position);
  }
  applied[_axis] = std::move(slots);
}

std::vector<LayoutGroup::Slot> LayoutGroup::GetSlots() const {
  std::vector<Slot> slots;
  slots.reserve(GetTransform().GetChildren().size());
  for (Transform* child : GetTransform().GetChildren()) {
    UiTransform* ui = child->AsUi();
    if (!ui || !child->GetObject().IsActive()) continue;
    const LayoutElement* element = UiParts::Of(child->GetObject()).element;
    // The parent change count takes part in the comparison, so a new count makes Arrange write
    // again even if the place is the same.
    if (!element || !element->IsIgnored()) slots.push_back({ui, ui->GetParentChangeCount()});
  }
  return slots;
}

float LayoutGroup::GetAlignedStart(int _axis, float _size) const {
  return padding.Before(_axis) + (GetInnerSize(_axis) - _size) * SpareShareBefore(align)[_axis];
}

}  // namespace engine
