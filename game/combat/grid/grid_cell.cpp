/*
 * Keeps one cell's place on the ground and the list of movables in it. After Init the position is
 * read from the transform and only the size from rect, so the answers stay right when the parent
 * moves the cell.
 */
#include "game/combat/grid/grid_cell.h"

#include <array>

namespace Prototypes::Duvodoved::Gameplay {

void GridCell::Init(const Rect& _rect, int _arrayIndex, int _rowIndex, int _columnIndex) {
  rect = _rect;
  arrayIndex = _arrayIndex;
  rowIndex = _rowIndex;
  columnIndex = _columnIndex;
  GetTransform().SetPosition(FromGround(rect.Center()));
}

Vec3 GridCell::GetPosition(CellPositionType _type) const {
  // In the order of CellPositionType, which serves as the index. Each pair counts half sizes from
  // the centre: in a 4 by 2 cell, TopRight lies at (2, 1).
  static const std::array<Vec2, POSITION_TYPES_COUNT> SIDES{
      {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {0, 1}, {0, -1}, {-1, 0}, {1, 0}}};
  const auto index = static_cast<size_t>(_type);
  if (index >= SIDES.size()) {
    Log::Error(fmt::format("Grid cell position not found, position type: {}", static_cast<int>(_type)));
    return Vec3(0);
  }
  return GetTransform().GetPosition() + FromGround(SIDES[index] * rect.size / 2.0f);
}

bool GridCell::ContainsPosition(const Vec3& _position) const {
  const Vec2 offset = glm::abs(ToGround(_position - GetTransform().GetPosition()));
  return offset.x <= rect.size.x / 2 && offset.y <= rect.size.y / 2;
}

void GridCell::AddMovable(IGridMovable& _movable) {
  if (std::ranges::count(movables, &_movable) > 0) return Log::Error("Grid cell already contains movable!");
  // Only a pointer is kept, so a movable must be removed before it is destroyed.
  movables.push_back(&_movable);
}

void GridCell::RemoveMovable(IGridMovable& _movable) {
  if (std::erase(movables, &_movable) == 0) Log::Error("Grid cell can't remove movable!");
}

}  // namespace Prototypes::Duvodoved::Gameplay
