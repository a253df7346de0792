#pragma once

#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "game/combat/grid/grid_cells_holder.h"
#include "game/combat/grid/grid_settings.h"

namespace Prototypes::Duvodoved::Gameplay {

// Keeps each registered movable in the cell that contains it, refreshing at an interval, and answers who is near whom.
// A movable that went further than the next cell is in none until the refresh after.
class GridMovementSystem : public Component {
 public:
  using Movables = std::vector<IGridMovable*>;

  struct GridMovableData {
    static constexpr int WITHOUT_GRID_CELL_INDEX = -1;

    int GridCellIndex = WITHOUT_GRID_CELL_INDEX;
  };

  void Init(const GridCellsHolder& _holder, std::shared_ptr<const OptimizationSettings> _settings);

  void AddObjectToGridMovement(IGridMovable& _movable);
  void RemoveObjectFromGridMovement(IGridMovable& _movable);

  // Those of a cell and of the cells around it; null when there is no cell. The list is good until the next query.
  const Movables* GetNearbyMovables(IGridMovable& _movable);
  const Movables* GetNearbyMovables(const Vec3& _position);

  template <class T>
  std::vector<Ref<T>> GetNearbyMovables(const Vec3& _position) {
    const Movables* nearby = GetNearbyMovables(_position);
    return nearby ? GetMovablesOfTypeFromArray<T>(*nearby) : std::vector<Ref<T>>();
  }

  // The closest in the cells around the position, or failing that in the whole grid.
  template <class T>
  Ref<T> GetClosestMovable(const Vec3& _position) {
    Closest<T> closest;
    if (const Movables* nearby = GetNearbyMovables(_position)) GetClosestMovableFromArray(*nearby, _position, closest);
    if (closest.found) return closest.found;
    for (const GridCell* cell : gridCellsHolder->GetCells()) {
      GetClosestMovableFromArray(cell->GetMovables(), _position, closest);
    }
    return closest.found;
  }

  template <class T>
  static std::vector<Ref<T>> GetMovablesOfTypeFromArray(const Movables& _movables) {
    std::vector<Ref<T>> found;
    for (IGridMovable* movable : _movables) {
      if (T* match = dynamic_cast<T*>(&movable->GetOwnerComponent())) found.push_back(match);
    }
    return found;
  }

 private:
  template <class T>
  struct Closest {
    T* found = nullptr;
    float sqrDistance = std::numeric_limits<float>::infinity();
  };

  // The distance is tested first, as it costs far less than the type.
  template <class T>
  static void GetClosestMovableFromArray(const Movables& _movables, const Vec3& _position, Closest<T>& _closest) {
    for (IGridMovable* movable : _movables) {
      const float sqrDistance = SqrDistance(movable->GetMovableTransform().GetPosition(), _position);
      if (sqrDistance >= _closest.sqrDistance) continue;
      if (T* match = dynamic_cast<T*>(&movable->GetOwnerComponent())) _closest = {match, sqrDistance};
    }
  }

  void OnUpdate() override { TryUpdateMovablesCells(); }
  void OnDestroy() override;

  const Movables& GetNearbyMovables(const GridCell& _cell);
  void TryUpdateMovablesCells();
  Routine UpdateMovablesCellsInBatches();
  void UpdateMovableCell(IGridMovable& _movable, GridMovableData& _data);
  GridCell* GetCellOf(const GridMovableData& _data) const;

  std::unordered_map<const IGridMovable*, GridMovableData> movablesDataDictionary;
  Movables movables;  // The same ones, in the order of registration.
  Movables nearbyMovables;
  const GridCellsHolder* gridCellsHolder = nullptr;
  std::shared_ptr<const OptimizationSettings> optimizationSettings;
  Duration nextCellsUpdateTime;
  bool isRefreshSpread = false;
  RoutineHandle movablesCellsUpdateCoroutine;
  BOOST_DESCRIBE_CLASS(GridMovementSystem, (Component), (), (), ())
};

}  // namespace Prototypes::Duvodoved::Gameplay
