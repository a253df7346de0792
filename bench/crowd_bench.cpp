// Whole frames of the crowd scene with its quadtree, without drawing. Ten times the enemies may cost 13 times as much.

#include <benchmark/benchmark.h>

#include "engine/runtime/main_loop.h"
#include "engine/scene/scenes.h"
#include "game/devtools/crowd/scene_controls.h"
#include "platform/time/clock.h"

namespace Prototypes::Tests::PerformanceTest {
namespace {

// That of 300 enemies on the scene's own square.
constexpr float ENEMIES_PER_SQUARE_UNIT = 0.75f;

void StepFrame() {
  platform::Clock::Advance(1.0 / 60);
  MainLoop::Step();
}

void Crowd(benchmark::State& _state) {
  Scenes::LoadNow("crowd");
  StepFrame();
  // So far away that the crowd marches as a block, and keeps its density.
  Object::Find("Player")->GetTransform().SetPosition({1000, 0, 600});

  const int amount = static_cast<int>(_state.range(0));
  const float reach = std::sqrt(static_cast<float>(amount) / ENEMIES_PER_SQUARE_UNIT) / 2;
  EnemySpawner& spawner = *Object::Find("Spawner")->GetComponent<EnemySpawner>();
  spawner.SetSpawnRange({-reach, reach});
  spawner.SpawnAmount(amount, true);

  for (int i = 0; i < 60; ++i) StepFrame();
  for (auto _ : _state) StepFrame();
  MainLoop::Shutdown();
}
BENCHMARK(Crowd)->Arg(300)->Arg(3000)->Iterations(1800)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Prototypes::Tests::PerformanceTest
