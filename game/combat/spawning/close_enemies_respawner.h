#pragma once

#include "game/framework/time/timer.h"

namespace Prototypes::Duvodoved::Gameplay {

// Keeps the crowd from piling up. At an interval it has enemies from the fullest cells of the grid put somewhere else.
class CloseEnemiesRespawner : public Component {
 private:
  void OnUpdate() override;

  float checkInterval = 0.5f;
  // Obstacles count too.
  int maxAllowedEnemiesInGridCell = 5;
  // From each cell.
  int maxEnemiesToRespawnAtOnces = 1;
  PausableTimer nextCheckTimer{"CloseEnemyDeactivator next check timer"};
  BOOST_DESCRIBE_CLASS(CloseEnemiesRespawner, (Component), (), (),
                       (checkInterval, maxAllowedEnemiesInGridCell, maxEnemiesToRespawnAtOnces))
};

}  // namespace Prototypes::Duvodoved::Gameplay
