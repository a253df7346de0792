/*
 * Sorts registered movables into grid cells and collects the ones around a cell or a position. A
 * map gives each movable its cell index, a list fixes the order of refreshing, and the cells hold
 * the movables themselves, so adding, removing and moving must keep all three in step. Both the
 * frame update and the queries may trigger a refresh, and a shared clock keeps that to one per
 * interval. Init has to come first, since cells are reached through the holder it stores.
 */
#include "game/combat/grid/grid_movement_system.h"

#include "game/combat/grid/movement_direction_update_allower.h"

namespace Prototypes::Duvodoved::Gameplay {

void GridMovementSystem::Init(const GridCellsHolder& _holder, std::shared_ptr<const OptimizationSettings> _settings) {
  gridCellsHolder = &_holder;
  optimizationSettings = std::move(_settings);
  isRefreshSpread = optimizationSettings->optimizeUpdateMovablesCellsAlgorithm;
  // The batch size is a divisor in the spread refresh, so zero must not get there. Such settings
  // fall back to refreshing everything at once.
  if (isRefreshSpread && optimizationSettings->maxMovablesPerFrameUpdateAmount <= 0) {
    Log::Error("Can't spread the grid's refresh over frames: its batch is empty");
    isRefreshSpread = false;
  }
  MovementDirectionUpdateAllower::Instance().SetOptimizationSettings(*optimizationSettings);
}

void GridMovementSystem::OnDestroy() {
  // Only a system that was initialised has set up the allower, so only such a one takes it down.
  if (gridCellsHolder && MovementDirectionUpdateAllower::InstanceExist()) {
    MovementDirectionUpdateAllower::Instance().DestroyComponent();
  }
}

void GridMovementSystem::AddObjectToGridMovement(IGridMovable& _movable) {
  const auto [entry, isNew] = movablesDataDictionary.try_emplace(&_movable);
  if (!isNew) return Log::Error("Movable already added to the dictionary");
  movables.push_back(&_movable);
  // The new entry has no cell yet, which makes this search the whole grid for one.
  UpdateMovableCell(_movable, entry->second);
}

void GridMovementSystem::RemoveObjectFromGridMovement(IGridMovable& _movable) {
  const auto entry = movablesDataDictionary.find(&_movable);
  if (entry == movablesDataDictionary.end()) return Log::Error("Movable to remove not found!");
  // The cell has to be left first, because its index is lost with the entry.
  if (GridCell* cell = GetCellOf(entry->second)) cell->RemoveMovable(_movable);
  movablesDataDictionary.erase(entry);
  std::erase(movables, &_movable);
}

const GridMovementSystem::Movables* GridMovementSystem::GetNearbyMovables(IGridMovable& _movable) {
  const auto entry = movablesDataDictionary.find(&_movable);
  if (entry == movablesDataDictionary.end()) {
    Log::Error("Can't find nearby objects. Movable not added to the GridMovementSystem.");
    return nullptr;
  }
  const GridCell* cell = GetCellOf(entry->second);
  return cell ? &GetNearbyMovables(*cell) : nullptr;
}

const GridMovementSystem::Movables* GridMovementSystem::GetNearbyMovables(const Vec3& _position) {
  const GridCell* cell = gridCellsHolder->TryGetGridCellByPosition(_position);
  return cell ? &GetNearbyMovables(*cell) : nullptr;
}

const GridMovementSystem::Movables& GridMovementSystem::GetNearbyMovables(const GridCell& _cell) {
  // Refreshing comes before copying, as it moves movables between the very lists that are copied
  // below.
  TryUpdateMovablesCells();
  nearbyMovables = _cell.GetMovables();
  for (const GridCell* neighbour : gridCellsHolder->GetNearestCells(_cell)) {
    nearbyMovables.insert(nearbyMovables.end(), neighbour->GetMovables().begin(), neighbour->GetMovables().end());
  }
  return nearbyMovables;
}

void GridMovementSystem::TryUpdateMovablesCells() {
  // With an interval of 0.2, a refresh at 10.0 holds off the next until the time is past 10.2.
  // With 0 there is still only one for each clock value. A spread refresh that is still running is
  // never started again.
  if (!gridCellsHolder || Time::Now() <= nextCellsUpdateTime || movablesCellsUpdateCoroutine.IsRunning()) return;
  if (isRefreshSpread) {
    movablesCellsUpdateCoroutine = StartRoutine(UpdateMovablesCellsInBatches());
  } else {
    for (IGridMovable* movable : movables) UpdateMovableCell(*movable, movablesDataDictionary[movable]);
  }
  nextCellsUpdateTime = Time::Now() + optimizationSettings->movablesCellsUpdateInterval;
}

Routine GridMovementSystem::UpdateMovablesCellsInBatches() {
  const size_t batch = optimizationSettings->maxMovablesPerFrameUpdateAmount;
  // Movables may come and go while the routine is suspended, so it goes by index and reads the
  // size anew each time, where iterators could become invalid.
  for (size_t i = 0; i < movables.size(); ++i) {
    UpdateMovableCell(*movables[i], movablesDataDictionary[movables[i]]);
    // With 120 movables and a batch of 50 it pauses after 50 and 100, then finishes the last 20.
    if ((i + 1) % batch == 0) co_await Wait::EndOfFrame();
  }
}

void GridMovementSystem::UpdateMovableCell(IGridMovable& _movable, GridMovableData& _data) {
  const Vec3 position = _movable.GetMovableTransform().GetPosition();
  GridCell* next = nullptr;
  if (GridCell* current = GetCellOf(_data)) {
    // The cheap way out for a movable that is still in its cell, which skips the search and leaves
    // the cell's list untouched.
    if (current->ContainsPosition(position)) return;
    current->RemoveMovable(_movable);
    for (GridCell* neighbour : gridCellsHolder->GetNearestCells(*current)) {
      // The first match wins, so a position that two cells both contain still puts the movable in
      // one.
      if (!next && neighbour->ContainsPosition(position)) next = neighbour;
    }
  } else {
    next = gridCellsHolder->TryGetGridCellByPosition(position);
  }
  // Written even when no cell was found, so that the next refresh searches the whole grid instead
  // of the old cell's neighbours.
  _data.GridCellIndex = next ? next->GetArrayIndex() : GridMovableData::WITHOUT_GRID_CELL_INDEX;
  if (next) next->AddMovable(_movable);
}

GridCell* GridMovementSystem::GetCellOf(const GridMovableData& _data) const {
  if (_data.GridCellIndex == GridMovableData::WITHOUT_GRID_CELL_INDEX) return nullptr;
  // The stored index is a position in this list, so a cell's array index must match its place
  // there.
  return gridCellsHolder->GetCells()[_data.GridCellIndex];
}

}  // namespace Prototypes::Duvodoved::Gameplay
