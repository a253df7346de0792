/*
 * Builds the cell grid once from the settings and then passes registrations and neighbour queries
 * on to the movement system. Creation initialises only the object that is the singleton's
 * instance, and the flag set at the end of that gates the calls that reach the movement system.
 * Each update places this object's own transform, the one given to the grid generator, at the
 * followed target plus an offset.
 */
#include "game/combat/grid/grid_manager.h"

namespace Prototypes::Duvodoved::Gameplay {

void GridManager::OnCreate() {
  Singleton::OnCreate();
  if (IsInstance()) Init();
}

void GridManager::Init() {
  if (!gridSettings || !optimizationSettings || !movementSystem) {
    return Log::Error("Can't initialize the grid: its settings or its movement system are missing");
  }
  const int rows = gridSettings->GetRowsCount();
  const int columns = gridSettings->GetColumnsCount();
  const int extra = gridSettings->GetExtraCount();
  gridCellsHolder = {GridGenerator::GenerateGrid({rows, columns, extra, GetTransform()}), rows, columns, extra};
  // The movement system keeps the holder's address, not a copy, so the member must be filled
  // before this call and must outlive the system's use of it.
  movementSystem->Init(gridCellsHolder, optimizationSettings);
  isInitialized = true;
}

void GridManager::OnUpdate() {
  if (gridTargetToFollow) GetTransform().SetPosition(gridTargetToFollow->GetPosition() + gridOffsetFromTarget);
}

const OptimizationSettings* GridManager::AddToGridMovement(IGridMovable& _movable) {
  if (!CheckInitialized()) return nullptr;
  movementSystem->AddObjectToGridMovement(_movable);
  _movable.SetDebugModeState(gridSettings->DebugGridMovement());
  return optimizationSettings.get();
}

void GridManager::RemoveFromGridMovement(IGridMovable& _movable) {
  if (CheckInitialized()) movementSystem->RemoveObjectFromGridMovement(_movable);
}

const GridMovementSystem::Movables* GridManager::GetNearbyMovables(IGridMovable& _movable) {
  return CheckInitialized() ? movementSystem->GetNearbyMovables(_movable) : nullptr;
}

std::vector<GridCell*> GridManager::GetAllGridCellFromPosition(const Vec3& _target, float _detectionDistance) const {
  // This only logs. The query still runs, on a holder that has not been filled yet.
  CheckInitialized();
  return gridCellsHolder.GetCellsNear(_target, _detectionDistance);
}

const std::vector<GridCell*>& GridManager::GetGridCells() const {
  CheckInitialized();
  return gridCellsHolder.GetCells();
}

bool GridManager::CheckInitialized() const {
  if (!isInitialized) {
    Log::Error("You are attempting to use an uninitialized GridManager. Please ensure you initialize it before use.");
  }
  return isInitialized;
}

}  // namespace Prototypes::Duvodoved::Gameplay
