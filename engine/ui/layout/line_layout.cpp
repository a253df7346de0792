/*
 * Sizes and places children in a row or column. GetDemand turns a child's mode, layout element and
 * content into a size, an amount it can give up and a weight. Measure adds the sizes along the
 * line and takes the largest across it, while Place fits the demands to the real room.
 */
#include "engine/ui/layout/line_layout.h"

#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/size_fitter.h"

namespace engine {

float LineLayout::Measure(int _axis) const {
  const std::vector<Slot> slots = GetSlots();
  float total = 0;
  for (const Slot& slot : slots) {
    const float size = GetDemand(*slot.child, _axis).size;
    total = _axis == lineAxis ? total + size + spacing : std::max(total, size);
  }
  if (_axis == lineAxis && !slots.empty()) total -= spacing;
  return total + GetPadding().Total(_axis);
}

LineLayout::Demand LineLayout::GetDemand(const UiTransform& _child, int _axis) const {
  const ChildSize mode = _axis == 0 ? childWidth : childHeight;
  const UiParts parts = UiParts::Of(_child.GetObject());
  const float ownSize = _child.GetSize()[_axis];
  // The fitter chooses this size itself, so the line only reserves it; isSizedHere stays false and
  // Arrange keeps the child's size.
  if (parts.sizeFitter && parts.sizeFitter->Fits(_axis)) return {Layout::Measure(_child, _axis).value_or(ownSize)};
  if (mode == ChildSize::Own) return {ownSize};

  const float min = parts.element ? parts.element->GetMin(_axis) : 0;
  float flex = parts.element ? parts.element->GetFlex(_axis) : 0;
  if (mode == ChildSize::Fill && flex == 0) flex = 1;
  // The present size of a flexible child is the layout's own doing, so it cannot count as a wish.
  const std::optional<float> asked = Layout::Measure(_child, _axis);
  const float size = std::max(asked.value_or(flex > 0 ? 0 : ownSize), min);
  // Only a width asked for by content can give way, down to the minimum; one set in the layout
  // element holds.
  const bool isFixed = !asked || _axis == 1 || (parts.element && parts.element->GetPreferred(_axis));
  return {size, isFixed ? 0 : size - min, flex, true};
}

std::vector<LayoutGroup::Slot> LineLayout::Place(int _axis) const {
  std::vector<Slot> slots = GetSlots();
  if (_axis == lineAxis) {
    PlaceAlong(slots);
  } else {
    PlaceAcross(slots);
  }
  return slots;
}

void LineLayout::PlaceAlong(std::vector<Slot>& _slots) const {
  std::vector<Demand> demands;
  // Starts one spacing short because the loop adds one for each child, and n children have n - 1
  // gaps.
  Demand total{.size = -spacing};
  for (const Slot& slot : _slots) {
    const Demand& demand = demands.emplace_back(GetDemand(*slot.child, lineAxis));
    total.size += demand.size + spacing;
    total.give += demand.give;
    total.flex += demand.flex;
  }

  const float room = GetInnerSize(lineAxis);
  const float spare = room - total.size;
  // With 300 of room, sizes 100 and 80 and spacing 20, the spare is 100; weights of 1 and 3 then
  // add 25 and 75.
  const float growth = spare > 0 && total.flex > 0 ? spare / total.flex : 0;
  // Capped at 1, so no child loses more than it can give and the rest runs over.
  const float squeeze = spare < 0 && total.give > 0 ? std::min(-spare / total.give, 1.0f) : 0;
  float start = GetAlignedStart(lineAxis, std::min(total.size + growth * total.flex, room));
  for (size_t i = 0; i < _slots.size(); ++i) {
    _slots[i].start = start;
    _slots[i].size = demands[i].size + growth * demands[i].flex - squeeze * demands[i].give;
    _slots[i].setsSize = demands[i].isSizedHere;
    start += _slots[i].size + spacing;
  }
}

void LineLayout::PlaceAcross(std::vector<Slot>& _slots) const {
  const int axis = 1 - lineAxis;
  const float room = std::max(GetInnerSize(axis), 0.0f);
  for (Slot& slot : _slots) {
    const Demand demand = GetDemand(*slot.child, axis);
    // A flexible child takes the whole room. Others shrink to it only as far as they can give: 200
    // with 50 to give in a room of 120 becomes 150.
    slot.size = demand.flex > 0 ? room : std::max(std::min(demand.size, room), demand.size - demand.give);
    slot.start = GetAlignedStart(axis, slot.size);
    slot.setsSize = demand.isSizedHere;
  }
}

}  // namespace engine
