// Whole frames of a real run at its busiest, without drawing.

#include <benchmark/benchmark.h>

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

namespace {

void StepFrame() {
  platform::Clock::Advance(1.0 / 60);
  MainLoop::Step();
}

void StartRun() {
  Config::PLAY_TUTORIALS = Config::COLLECT_PRIVACY_SETTINGS = Config::SHOW_ANALYTICS_LOGS = false;
  Scenes::LoadNow("DuvodovedIntro");
  Scenes::LoadNow("DuvodovedGameplay");
  StepFrame();

  // Neither a death nor a level-up may pause the run.
  Battlefield::GetHero()->SetInfiniteHealth();
  ExperienceController::OnLevelUpDetected.Clear();

  const Ref<GameplayAbilitiesController> abilities = GameplayAbilitiesController::Instance();
  for (const char* name : {"orbit", "aura", "lash", "blade", "star", "notes", "rune"}) {
    const auto weapon = abilities->GetAbilityDataFromIdentifier(name);
    while (abilities->CanLevelUpAbility(*weapon)) abilities->ActivateAbility(weapon);
  }
}

// Every weapon at its top level, against a crowd that is refilled as it falls. The budget for 300 is 1 ms.
void Run(benchmark::State& _state) {
  StartRun();
  std::vector<Ref<Enemy>> kinds;
  for (const char* name : {"snowman", "snowman", "snowman", "vulture", "penguin", "ice_eye", "snail", "scorpion"}) {
    kinds.push_back(Content::LoadTemplate(std::string("templates/enemies/") + name)->GetComponent<Enemy>());
  }
  EnemySpawnController& spawner = *Battlefield::GetEnemySpawnController();
  spawner.SetForceStopEnemiesSpawn(true);

  size_t spawned = 0;
  const auto step = [&] {
    while (spawner.GetActiveEnemiesAmount() < _state.range(0)) {
      spawner.EnemyRespawnRequest(spawner.GetEnemy(kinds[spawned++ % kinds.size()]));
    }
    StepFrame();
  };
  for (int i = 0; i < 600; ++i) step();
  const size_t spawnedBefore = spawned;
  for (auto _ : _state) step();

  if (Pauser::Instance().IsGamePaused()) _state.SkipWithError("The run was paused");
  _state.counters["killsPerSecond"] = 60.0 * static_cast<double>(spawned - spawnedBefore) / _state.iterations();
  MainLoop::Shutdown();
}
// Half a minute of play. The gems that lie about pile up, so the length must not depend on the machine.
BENCHMARK(Run)->Arg(300)->Iterations(1800)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace Prototypes::Duvodoved::Gameplay
