#pragma once

#include <optional>

#include "game/combat/arena/arena_controller.h"

namespace Prototypes::Duvodoved::Gameplay {

class BackgroundController;
struct IExperienceCollector;

// Lays out the world at the start of a run: the stage's ground, a few gems to walk to, and the means to raise arenas.
class EnvironmentManager : public Component {
 public:
  // Once a run, with the stage's ground tile.
  void PrepareEnvironment(IExperienceCollector& _player, Ref<Object> _backgroundPrefab);

  // For the objects that are put into the world during the run.
  Ref<Transform> GetEnvironmentParent() const { return environmentParent; }
  // Null until PrepareEnvironment.
  ArenaController* GetArenaController() { return arenaFightController ? &*arenaFightController : nullptr; }

 private:
  Ref<Transform> environmentParent;
  Ref<BackgroundController> backgroundsController;
  int INITIAL_XP_SPAWN_COUNT = 7;
  std::optional<ArenaController> arenaFightController;
  BOOST_DESCRIBE_CLASS(EnvironmentManager, (Component), (), (),
                       (environmentParent, backgroundsController, INITIAL_XP_SPAWN_COUNT))
};

}  // namespace Prototypes::Duvodoved::Gameplay
