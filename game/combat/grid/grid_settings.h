#pragma once

#include "game/framework/foundation.h"

namespace Prototypes::Duvodoved::Gameplay {

// How many cells cover the camera's view, and how many rings of further cells lie around it.
class GridSettings : public DataAsset {
 public:
  int GetColumnsCount() const { return gridCellsColumnsCount; }
  int GetRowsCount() const { return gridCellsRowsCount; }
  int GetExtraCount() const { return extraCellsCount; }
  bool DebugGrid() const { return debugGrid; }
  bool DebugGridMovement() const { return debugGridMovement; }

 private:
  int gridCellsColumnsCount = 0;
  int gridCellsRowsCount = 0;
  int extraCellsCount = 0;
  bool debugGrid = false;
  bool debugGridMovement = false;
  BOOST_DESCRIBE_CLASS(GridSettings, (DataAsset), (), (),
                       (gridCellsColumnsCount, gridCellsRowsCount, extraCellsCount, debugGrid, debugGridMovement))
};

// How often the grid sorts its movables into cells and the walkers choose a direction, and how many may do so a frame.
struct OptimizationSettings : DataAsset {
  float movablesCellsUpdateInterval = 0;
  // Spreads each refresh over frames, in batches of the amount below.
  bool optimizeUpdateMovablesCellsAlgorithm = false;
  int maxMovablesPerFrameUpdateAmount = 0;

  // Off, a walker chooses its direction on every step.
  bool optimizeGridMovablesMovement = false;
  float movementDirectionUpdateInterval = 0;
  // The amount below holds only while this is OFF.
  bool limitDirectionsUpdateAmountPerFrame = false;
  int maxAmountOfDirectionsUpdatesPerFrame = 0;

  BOOST_DESCRIBE_CLASS(OptimizationSettings, (DataAsset),
                       (movablesCellsUpdateInterval, optimizeUpdateMovablesCellsAlgorithm,
                        maxMovablesPerFrameUpdateAmount, optimizeGridMovablesMovement, movementDirectionUpdateInterval,
                        limitDirectionsUpdateAmountPerFrame, maxAmountOfDirectionsUpdatesPerFrame),
                       (), ())
};

}  // namespace Prototypes::Duvodoved::Gameplay
