// One physics step of a late stage: a crowd that ignores itself walks among rocks, and two of it respawn.

#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/runtime/main_loop.h"
#include "engine/scene/layers.h"
#include "platform/time/clock.h"

namespace engine {
namespace {

constexpr float FIELD_RADIUS = 12;

// A random point on the ground, at most FIELD_RADIUS from the origin.
Vec3 RandomPlace() { return FromGround(Random::InsideUnitCircle() * FIELD_RADIUS); }

// Makes a collider without a body. The rocks stay like that, while the crowd gets a Body from the
// caller.
Object& AddCircle(std::string_view _layer) {
  Object& object = Object::Create("Circle");
  object.SetLayer(Layers::IndexOf(_layer));
  object.GetTransform().SetPosition(RandomPlace());
  object.AddComponent<CircleCollider>();
  return object;
}

void PooledBodies(benchmark::State& _state) {
  Physics::IgnoreLayerCollision(Layers::IndexOf("Enemy"), Layers::IndexOf("Enemy"));
  for (int i = 0; i < 20; ++i) AddCircle("Walls");
  std::vector<Ref<Body>> crowd;
  for (int i = 0; i < _state.range(0); ++i) crowd.push_back(AddCircle("Enemy").AddComponent<Body>());

  size_t next = 0;
  for (auto _ : _state) {
    for (int i = 0; i < 2; ++i) {
      // Goes round the crowd in turn, two a step, so with 300 bodies each one respawns every 150
      // steps.
      Body& body = *crowd[next++ % crowd.size()];
      // The move happens while the object is inactive, as for an enemy that returns from a pool,
      // so the step meets it as newly activated.
      body.GetObject().SetActive(false);
      body.GetTransform().SetPosition(RandomPlace());
      // Heads for the centre at speed 2, from the position just set: (3, 0, 4) gives (-1.2, 0,
      // -1.6).
      body.SetVelocity(Normalized(-body.GetTransform().GetPosition()) * 2.0f);
      body.GetObject().SetActive(true);
    }
    // Advances by exactly one physics step, so that each timed frame has one to do.
    platform::Clock::Advance(Time::PHYSICS_STEP);
    MainLoop::Step();
  }
  MainLoop::Shutdown();
}
BENCHMARK(PooledBodies)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
