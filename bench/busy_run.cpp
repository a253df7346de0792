/*
 * Sets up a real run for the benchmarks and steps it at a fixed sixtieth of a second on the
 * virtual clock. The constructor loads the scenes, raises the weapons to the top, collects the
 * enemy templates and then plays the first ten seconds through Step. Step tops up the crowd before
 * it runs a frame, so the load stays level while enemies fall. The clock has to be virtual before
 * a run is made.
 */
#include "bench/busy_run.h"

#include "engine/content/content.h"
#include "engine/runtime/main_loop.h"
#include "engine/scene/scenes.h"
#include "game/combat/abilities/gameplay_abilities_controller.h"
#include "game/combat/battlefield.h"
#include "game/combat/enemies/enemy.h"
#include "game/combat/experience/experience_controller.h"
#include "game/combat/player/player.h"
#include "game/combat/spawning/enemy_spawn_controller.h"
#include "game/framework/diagnostics/config.h"
#include "platform/time/clock.h"

namespace Prototypes::Duvodoved::Gameplay {

BusyRun::BusyRun(int _crowd, std::function<void()> _draw) : crowd(_crowd), draw(std::move(_draw)) {
  Config::PLAY_TUTORIALS = Config::COLLECT_PRIVACY_SETTINGS = Config::SHOW_ANALYTICS_LOGS = false;
  Scenes::LoadNow("DuvodovedIntro");
  Scenes::LoadNow("DuvodovedGameplay");
  MainLoop::Step();

  // Neither a death nor a level-up may pause the run.
  Battlefield::GetHero()->SetInfiniteHealth();
  // With the listeners gone, a level-up is still detected but nothing reacts to it.
  ExperienceController::OnLevelUpDetected.Clear();

  const Ref<GameplayAbilitiesController> abilities = GameplayAbilitiesController::Instance();
  for (const char* name : {"orbit", "aura", "lash", "blade", "star", "notes", "rune"}) {
    const auto weapon = abilities->GetAbilityDataFromIdentifier(name);
    while (abilities->CanLevelUpAbility(*weapon)) abilities->ActivateAbility(weapon);
  }
  // Spawns go through this list in turn, so the repeated name makes three of every eight enemies
  // snowmen.
  for (const char* name : {"snowman", "snowman", "snowman", "vulture", "penguin", "ice_eye", "snail", "scorpion"}) {
    kinds.push_back(Content::LoadTemplate(std::string("templates/enemies/") + name)->GetComponent<Enemy>());
  }
  // From here on Step alone decides the size of the crowd.
  Battlefield::GetEnemySpawnController()->SetForceStopEnemiesSpawn(true);
  // 600 steps of 1/60 s make ten seconds. They must follow the filling of `kinds`, whose size Step
  // divides by.
  for (int i = 0; i < 600; ++i) Step();
}

BusyRun::~BusyRun() { MainLoop::Shutdown(); }

void BusyRun::Step() {
  EnemySpawnController& spawner = *Battlefield::GetEnemySpawnController();
  while (spawner.GetActiveEnemiesAmount() < crowd) {
    // `spawned` also counts the first filling of the crowd, so a rate has to be taken from a
    // difference.
    spawner.EnemyRespawnRequest(spawner.GetEnemy(kinds[spawned++ % kinds.size()]));
  }
  platform::Clock::Advance(1.0 / 60);
  MainLoop::Step(draw);
  // A paused run would do less work per frame and make the timings look better than they are.
  if (Pauser::Instance().IsGamePaused()) throw std::logic_error("The run was paused");
}

}  // namespace Prototypes::Duvodoved::Gameplay
