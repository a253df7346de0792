/*
 * Places equal cells row by row, with measuring and placing both relying on the same column count
 * and block size.
 */
#include "engine/ui/layout/grid_layout.h"

namespace engine {

float GridLayout::Measure(int _axis) const {
  return GetBlockSize(_axis, static_cast<int>(GetSlots().size())) + GetPadding().Total(_axis);
}

std::vector<LayoutGroup::Slot> GridLayout::Place(int _axis) const {
  std::vector<Slot> slots = GetSlots();
  const int cells = static_cast<int>(slots.size());
  const int perRow = CountColumns();
  float block = GetBlockSize(_axis, cells);
  // A block taller than the room is treated as filling it, so the rows start at the top padding
  // and run over the bottom.
  if (_axis == 1) block = std::min(block, GetInnerSize(_axis));
  const float first = GetAlignedStart(_axis, block);
  for (int i = 0; i < cells; ++i) {
    const int place = _axis == 0 ? i % perRow : i / perRow;
    slots[i].start = first + static_cast<float>(place) * (cellSize[_axis] + spacing[_axis]);
    slots[i].size = cellSize[_axis];
  }
  return slots;
}

int GridLayout::CountColumns() const {
  if (columns > 0) return columns;
  constexpr float ROUNDING = 0.01f;
  // One spacing is added because n cells have n - 1 gaps: 630 of room with cells of 200 and
  // spacing 15 gives 645 / 215 = 3. ROUNDING keeps such an exact fit from dropping to 2.
  const float fitting = (GetInnerSize(0) + spacing.x + ROUNDING) / std::max(cellSize.x + spacing.x, 1.0f);
  return std::max(static_cast<int>(fitting), 1);
}

float GridLayout::GetBlockSize(int _axis, int _cells) const {
  if (_cells == 0) return 0;
  const int perRow = CountColumns();
  const int count = _axis == 0 ? std::min(perRow, _cells) : (_cells + perRow - 1) / perRow;
  return static_cast<float>(count) * (cellSize[_axis] + spacing[_axis]) - spacing[_axis];
}

}  // namespace engine
