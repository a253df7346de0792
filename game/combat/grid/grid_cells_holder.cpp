/*
 * Lays out a grid of equal cells and finds cells in it without searching them all. GridGenerator
 * creates them row by row, and the holder depends on that order: ToCellUnits turns a position into
 * columns and rows, and TryGetCell turns those into an index. Positions are measured from the
 * first cell's current place, so lookups follow a grid that moves.
 */
#include "game/combat/grid/grid_cells_holder.h"

#include "engine/render/camera.h"

namespace Prototypes::Duvodoved::Gameplay {

GridCellsHolder::GridCellsHolder(std::vector<GridCell*> _gridCells, int _rowsCount, int _columnsCount, int _extraCount)
    : gridCells(std::move(_gridCells)), rowsCount(_rowsCount), columnsCount(_columnsCount), extraCount(_extraCount) {}

GridCellsHolder::NearestCells GridCellsHolder::GetNearestCells(const GridCell& _cell) const {
  constexpr std::pair<int, int> STEPS[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
  NearestCells nearest;
  for (const auto& [right, up] : STEPS) {
    // Steps that leave the grid give null and are skipped, so a border cell has fewer neighbours.
    if (GridCell* cell = TryGetCell(_cell.GetRowIndex() + up, _cell.GetColumnIndex() + right)) {
      nearest.cells[nearest.count++] = cell;
    }
  }
  return nearest;
}

GridCell* GridCellsHolder::TryGetGridCellByPosition(const Vec3& _position) const {
  if (gridCells.empty()) return nullptr;
  const Vec2 place = ToCellUnits(_position);
  const bool isInside = place.x >= 0 && place.y >= 0 && place.x <= GetColumnsCount() && place.y <= GetRowsCount();
  if (!isInside) return nullptr;
  // Rounding up and taking one off gives a shared edge to the earlier cell: 2.3 becomes 2, but 2.0
  // becomes 1. The outer edge at 0 would become -1 and is lifted to 0.
  const glm::ivec2 index = glm::max(glm::ceil(place) - 1.0f, 0.0f);
  return TryGetCell(index.y, index.x);
}

std::vector<GridCell*> GridCellsHolder::GetCellsNear(const Vec3& _target, float _distance) const {
  std::vector<GridCell*> found;
  if (gridCells.empty()) return found;

  const auto isReached = [&](const GridCell& _cell) {
    for (int type = 0; type < GridCell::POSITION_TYPES_COUNT; ++type) {
      const Vec3 point = _cell.GetPosition(static_cast<GridCell::CellPositionType>(type));
      if (glm::distance(point, _target) < _distance) return true;
    }
    return false;
  };
  // Turns one corner of the square around the target into a cell index. From 3.5 with a reach of
  // two cells, the columns run from 1 to 5. Clamping keeps the border cells in the scan when the
  // target lies outside the grid.
  const auto indexAt = [&](float _offset) -> glm::ivec2 {
    const Vec2 place = ToCellUnits(_target + Vec3(_offset));
    return glm::clamp(glm::ceil(place) - 1.0f, Vec2(0), Vec2(GetColumnsCount() - 1, GetRowsCount() - 1));
  };

  // A short reach from the middle of a cell may touch none of its eight points, so the cell that
  // holds the target is let in without the test.
  const GridCell* home = TryGetGridCellByPosition(_target);
  const glm::ivec2 first = indexAt(-std::abs(_distance));
  const glm::ivec2 last = indexAt(std::abs(_distance));
  for (int row = first.y; row <= last.y; ++row) {
    for (int column = first.x; column <= last.x; ++column) {
      GridCell* cell = TryGetCell(row, column);
      if (cell && (cell == home || isReached(*cell))) found.push_back(cell);
    }
  }
  return found;
}

Vec2 GridCellsHolder::ToCellUnits(const Vec3& _position) const {
  const GridCell& first = *gridCells.front();
  // The first cell's transform is at its centre, so the half moves the origin to its corner: the
  // centre itself gives 0.5. The list must not be empty here, which the callers check.
  return ToGround(_position - first.GetTransform().GetPosition()) / first.GetSize() + 0.5f;
}

GridCell* GridCellsHolder::TryGetCell(int _row, int _column) const {
  const bool exists = _row >= 0 && _column >= 0 && _row < GetRowsCount() && _column < GetColumnsCount();
  // With 10 columns in all, row 2 and column 3 give index 23.
  return exists ? gridCells[_row * GetColumnsCount() + _column] : nullptr;
}

std::vector<GridCell*> GridGenerator::GenerateGrid(const GenerationSettings& _settings) {
  const Ref<Camera> camera = Camera::GetMain();
  const int extra = _settings.ExtraCellsAroundCount;
  if (!camera || _settings.RowsCount <= 0 || _settings.ColumnsCount <= 0 || extra < 0) {
    Log::Error("Can't generate the grid: it needs a camera and at least one row and one column");
    return {};
  }

  // The camera's size counts as half the view's height: 5 at an aspect of 2 gives 20 by 10. The
  // extra cells are left out of the division below, so they lie beyond the view.
  const Vec2 view = 2 * camera->GetSize() * Vec2(camera->GetAspect(), 1);
  const Vec2 size = view / Vec2(_settings.ColumnsCount, _settings.RowsCount);
  std::vector<GridCell*> cells;
  for (int row = 0; row < _settings.RowsCount + 2 * extra; ++row) {
    for (int column = 0; column < _settings.ColumnsCount + 2 * extra; ++column) {
      GridCell& cell = Object::Create("GridCell", _settings.ParentTransform).AddComponent<GridCell>();
      // With a view 20 wide, 10 columns and one extra, column 0 starts at 2 * (0 - 1) - 10 = -12,
      // one cell left of the view.
      const Rect rect{size * Vec2(column - extra, row - extra) - view / 2.0f, size};
      // The size before the push is the cell's own index in the list.
      cell.Init(rect, static_cast<int>(cells.size()), row, column);
      cells.push_back(&cell);
    }
  }
  return cells;
}

}  // namespace Prototypes::Duvodoved::Gameplay
