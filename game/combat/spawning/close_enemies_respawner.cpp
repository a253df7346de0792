#include "game/combat/spawning/close_enemies_respawner.h"

#include "game/combat/enemies/enemy.h"
#include "game/combat/grid/grid_manager.h"

namespace Prototypes::Duvodoved::Gameplay {

void CloseEnemiesRespawner::OnUpdate() {
  if (!nextCheckTimer.IsCompleted() || Pauser::Instance().IsGamePaused()) return;
  nextCheckTimer.SetTargetTime(Time::Now() + checkInterval);

  // A respawn only moves the enemy; its cell's list changes at the grid's next refresh.
  for (const GridCell* cell : GridManager::Instance()->GetGridCells()) {
    const std::vector<IGridMovable*>& movables = cell->GetMovables();
    const int surplus = static_cast<int>(movables.size()) - std::max(maxAllowedEnemiesInGridCell, 0);
    for (int i = 0; i < std::min(surplus, maxEnemiesToRespawnAtOnces); ++i) {
      if (auto* enemy = dynamic_cast<Enemy*>(&movables[i]->GetOwnerComponent())) enemy->RespawnRequest();
    }
  }
}

}  // namespace Prototypes::Duvodoved::Gameplay
