#pragma once

#include <vector>

#include "game/combat/grid/grid_movable.h"

namespace Prototypes::Duvodoved::Gameplay {

// One rectangle of the grid on the ground plane, with the movables that were in it at the last refresh. Its object is a
// child of the grid's and moves along with it.
class GridCell : public Component {
 public:
  // Bottom is the smaller z, left the smaller x.
  enum class CellPositionType {
    BottomLeft,
    BottomRight,
    TopLeft,
    TopRight,
    TopMiddle,
    BottomMiddle,
    LeftMiddle,
    RightMiddle
  };
  static constexpr int POSITION_TYPES_COUNT = 8;

  void Init(const Rect& _rect, int _arrayIndex, int _rowIndex, int _columnIndex);

  int GetArrayIndex() const { return arrayIndex; }
  int GetRowIndex() const { return rowIndex; }
  int GetColumnIndex() const { return columnIndex; }
  const Vec2& GetSize() const { return rect.size; }

  Vec3 GetPosition(CellPositionType _type) const;
  // The edges count, and height does not.
  bool ContainsPosition(const Vec3& _position) const;

  // In the order of entering.
  const std::vector<IGridMovable*>& GetMovables() const { return movables; }
  void AddMovable(IGridMovable& _movable);
  void RemoveMovable(IGridMovable& _movable);

  void SetDebugModeState(bool _enabled) { useDebugMode = _enabled; }

 private:
  int arrayIndex = 0;
  int rowIndex = 0;
  int columnIndex = 0;
  Rect rect;  // Where it lay when it was made.
  bool useDebugMode = false;
  std::vector<IGridMovable*> movables;
};

}  // namespace Prototypes::Duvodoved::Gameplay
