#pragma once

#include <array>
#include <vector>

#include "game/combat/grid/grid_cell.h"

namespace Prototypes::Duvodoved::Gameplay {

// The cells of a grid, row by row from the bottom left. Since they are all one size, it finds cells by arithmetic.
class GridCellsHolder {
 public:
  // Up to eight cells, without an allocation.
  struct NearestCells {
    GridCell* const* begin() const { return cells.data(); }
    GridCell* const* end() const { return cells.data() + count; }

    std::array<GridCell*, 8> cells{};
    size_t count = 0;
  };

  GridCellsHolder() = default;
  GridCellsHolder(std::vector<GridCell*> _gridCells, int _rowsCount, int _columnsCount, int _extraCount);

  const std::vector<GridCell*>& GetCells() const { return gridCells; }
  // With the extra cells.
  int GetColumnsCount() const { return columnsCount + 2 * extraCount; }
  int GetRowsCount() const { return rowsCount + 2 * extraCount; }

  // Left, right, below, above, then the upper and the lower corners.
  NearestCells GetNearestCells(const GridCell& _cell) const;
  // On a shared edge, the earlier cell. Null outside the grid.
  GridCell* TryGetGridCellByPosition(const Vec3& _position) const;
  // The cell that holds the point, and those with a corner or the middle of a side nearer to it than the distance.
  std::vector<GridCell*> GetCellsNear(const Vec3& _target, float _distance) const;

 private:
  // The position in cells from the grid's bottom left corner.
  Vec2 ToCellUnits(const Vec3& _position) const;
  GridCell* TryGetCell(int _row, int _column) const;

  std::vector<GridCell*> gridCells;  // Children of the object that owns this holder.
  int rowsCount = 0;
  int columnsCount = 0;
  int extraCount = 0;
};

// Lays the cells over the main camera's view, centred on the world's origin.
struct GridGenerator {
  struct GenerationSettings {
    int RowsCount = 0;
    int ColumnsCount = 0;
    int ExtraCellsAroundCount = 0;
    Ref<Transform> ParentTransform;
  };

  static std::vector<GridCell*> GenerateGrid(const GenerationSettings& _settings);
};

}  // namespace Prototypes::Duvodoved::Gameplay
