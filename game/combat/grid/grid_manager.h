#pragma once

#include <memory>
#include <vector>

#include "game/combat/grid/grid_movement_system.h"
#include "game/framework/core/singleton.h"

namespace Prototypes::Duvodoved::Gameplay {

// The run's spatial grid, for cheap neighbour queries among hundreds of enemies. It is sized once, from the camera's
// view, and then follows its target. Before it is initialised every query logs an error and finds nothing.
class GridManager : public Singleton<GridManager> {
 public:
  // Null when the movable was not taken.
  const OptimizationSettings* AddToGridMovement(IGridMovable& _movable);
  void RemoveFromGridMovement(IGridMovable& _movable);

  // Those of its cell and the cells around, itself included; null when it is in no cell. Good until the next query.
  const GridMovementSystem::Movables* GetNearbyMovables(IGridMovable& _movable);

  // The owner components of type T in the position's cell and the cells around.
  template <class T>
  std::vector<Ref<T>> GetNearbyMovables(const Vec3& _position) {
    return CheckInitialized() ? movementSystem->GetNearbyMovables<T>(_position) : std::vector<Ref<T>>();
  }

  // Empty when the grid holds no T.
  template <class T>
  Ref<T> GetClosestMovable(const Vec3& _position) {
    return CheckInitialized() ? movementSystem->GetClosestMovable<T>(_position) : Ref<T>();
  }

  // The cells that a circle reaches. The pointers last as long as the scene.
  std::vector<GridCell*> GetAllGridCellFromPosition(const Vec3& _target, float _detectionDistance) const;
  const std::vector<GridCell*>& GetGridCells() const;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void Init();
  bool CheckInitialized() const;

  std::shared_ptr<GridSettings> gridSettings;
  std::shared_ptr<OptimizationSettings> optimizationSettings;
  Ref<GridMovementSystem> movementSystem;
  Ref<Transform> gridTargetToFollow;
  Vec3 gridOffsetFromTarget{0};
  GridCellsHolder gridCellsHolder;
  bool isInitialized = false;
  BOOST_DESCRIBE_CLASS(GridManager, (Singleton), (), (),
                       (gridSettings, optimizationSettings, movementSystem, gridTargetToFollow, gridOffsetFromTarget))
};

}  // namespace Prototypes::Duvodoved::Gameplay
