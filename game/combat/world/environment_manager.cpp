/*
 * Lays the ground around the player, creates the arena controller and then scatters single-point
 * experience at random positions around the player.
 */
#include "game/combat/world/environment_manager.h"

#include "game/combat/experience/experience_controller.h"
#include "game/combat/spawning/gameplay_positions_getter.h"
#include "game/combat/world/background_controller.h"

namespace Prototypes::Duvodoved::Gameplay {

void EnvironmentManager::PrepareEnvironment(IExperienceCollector& _player, Ref<Object> _backgroundPrefab) {
  backgroundsController->Init(_backgroundPrefab, _player.GetTransform());
  // Emplacing destroys a controller held before, so pointers from GetArenaController do not
  // survive another call.
  arenaFightController.emplace(ArenaController::ControllerSettings{environmentParent});
  for (int i = 0; i < INITIAL_XP_SPAWN_COUNT; ++i) {
    const Vec3 position = GameplayPositionsGetter::GetRandomPositionAroundOrigin(_player.GetTransform(), true);
    ExperienceController::Instance()->SpawnExperience(1, position, _player);
  }
}

}  // namespace Prototypes::Duvodoved::Gameplay
