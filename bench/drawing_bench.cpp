// Whole frames up to the graphics driver: hooks, transforms, culling, sorting and batching.

#include <benchmark/benchmark.h>

#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/main_loop.h"
#include "platform/time/clock.h"

namespace engine {
namespace {

// Half of each side, around the origin: the field is 10 units wide and 19 deep.
const Vec2 HALF_FIELD{5, 9.5f};

Vec3 RandomPlace() {
  return {Random::Range(-HALF_FIELD.x, HALF_FIELD.x), 0, Random::Range(-HALF_FIELD.y, HALF_FIELD.y)};
}

// Walks about within the view and sorts its picture by depth, as an enemy does.
class Walker : public Component {
 public:
  // Has to be set before the first frame, because OnUpdate uses it unchecked.
  Ref<SpriteRenderer> body;

 private:
  void OnUpdate() override {
    const Vec3 position = MoveTowards(GetTransform().GetPosition(), goal, 2 * Time::Delta());
    // Relies on MoveTowards landing exactly on the goal; the next frame then heads for a new one.
    if (position == goal) goal = RandomPlace();
    GetTransform().SetPosition(position);
    // A lower z gets a higher order, in steps of a tenth of a unit: z = -3 gives 30 and z = 2
    // gives -20.
    body->SetSortingOrder(RoundToInt(-position.z * 10));
  }

  Vec3 goal = RandomPlace();
};

// Expects the caller to have filled the scene, and empties it at the end. The library may call a
// benchmark several times while it looks for a fitting number of iterations, so each call has to
// build and clear its own scene.
void RunFrames(benchmark::State& _state) {
  Object::Create("Camera").AddComponent<Camera>();
  OffscreenDisplay display;
  const DrawList* list = nullptr;
  const auto step = [&] {
    platform::Clock::Advance(1.0 / 60);
    // The list belongs to the display, so this keeps a pointer to the latest frame's without
    // copying it.
    MainLoop::Step([&] { list = &display.Compose(); });
  };

  // The pictures are rasterised in these.
  for (int i = 0; i < 60; ++i) step();
  for (auto _ : _state) step();

  // The counters describe the last frame drawn, not an average, and are read before Shutdown
  // clears the scene.
  _state.counters["drawCalls"] = static_cast<double>(list->GetBatches().size());
  // A quad has four vertices.
  _state.counters["quads"] = static_cast<double>(list->GetVertices().size() / 4);
  MainLoop::Shutdown();
}

// The budget for 1,000 is 0.5 ms.
void MovingSprites(benchmark::State& _state) {
  const char* const creatures[] = {"toadstool", "slime", "rat", "bee", "snail", "cactus", "bat", "ghost"};
  for (int i = 0; i < _state.range(0); ++i) {
    Object& walker = Object::Create("Walker");
    walker.GetTransform().SetPosition(RandomPlace());
    // The picture sits on a child, so that it can be tipped by 90 degrees into the ground plane
    // while the walker itself stays unrotated.
    Object& body = Object::Create("Body", walker.GetTransform());
    body.GetTransform().SetLocalRotation(Euler(90, 0, 0));
    SpriteRenderer& renderer = body.AddComponent<SpriteRenderer>();
    // The pictures take turns, so neighbours in creation order differ: walker 9 gets creatures[1],
    // the slime. With 1,000 walkers each picture serves 125 of them.
    renderer.SetSprite(Sprite::Load(fmt::format("art/enemies/{}_1", creatures[i % std::size(creatures)])));
    walker.AddComponent<Walker>().body = renderer;
  }
  RunFrames(_state);
}
BENCHMARK(MovingSprites)->Arg(1000)->Unit(benchmark::kMillisecond);

void DustClouds(benchmark::State& _state) {
  for (int i = 0; i < _state.range(0); ++i) {
    Object& cloud = Clone(Content::LoadTemplate("templates/effects/dust"));
    cloud.GetTransform().SetPosition(RandomPlace());
    cloud.GetComponent<ParticleEmitter>()->Play();
  }
  RunFrames(_state);
}
BENCHMARK(DustClouds)->Arg(80)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
