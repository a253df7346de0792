/*
 * Checks particle emitters and trails by loading small scenes from text, letting frames of fixed
 * length pass, and comparing counts, bounds, points or drawn vertices with what arithmetic
 * predicts. Most particle tests share a helper that loads the scene, starts the emitter and hands
 * it back, so their time runs from that start. Expected values are rate or speed multiplied by
 * elapsed time, which makes the number of frames run part of each test.
 */
#include "engine/content/content.h"
#include "engine/render/display.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/trail.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Particles : public EngineTest {
 protected:
  // The placement lands in front of the ParticleEmitter key inside the same braces, so it must end
  // with a comma unless it is empty.
  ParticleEmitter& Play(std::string_view _fields, std::string_view _placement = "") {
    LoadScene(fmt::format("children:\n  Effect: {{{}ParticleEmitter: {{sprite: art/test/square, {}}}}}", _placement,
                          _fields));
    ParticleEmitter& emitter = Find<ParticleEmitter>("Effect");
    emitter.Play();
    return emitter;
  }
};

TEST_F(Particles, EmitsWhatItWasToldTo) {
  struct Case {
    const char* fields;
    int afterASecond;
    bool isStillEmitting;
  };
  // A lifetime of 5 outlasts the run, so the count is everything emitted. The first case has 3 + 4
  // = 7 with a burst still due at 2. A rate of 21 for 0.5 gives 10.5, and only whole particles
  // count. The 0.25 loop bursts at 0.1, 0.35, 0.6 and 0.85, so 4 * 2 = 8. Prewarming starts at the
  // steady number, 2.2 * 5 = 11.
  const Case cases[] = {
      {"bursts: [{count: 3}, {time: 0.5, count: 4}, {time: 2, count: 9}]", 7, true},
      {"rate: 21, duration: 0.5", 10, false},
      {"bursts: [{time: 0.1, count: 2}], duration: 0.25, loop: true", 8, true},
      {"bursts: [{count: 50}], maxParticles: 20", 20, false},
      {"rate: 2.2, loop: true, prewarm: true", 11, true},
  };
  for (const Case& each : cases) {
    const ParticleEmitter& emitter = Play(fmt::format("lifetime: 5, {}", each.fields));
    RunFor(1);
    EXPECT_EQ(emitter.GetParticleCount(), each.afterASecond) << each.fields;
    EXPECT_EQ(emitter.IsEmitting(), each.isStillEmitting) << each.fields;
  }
}

TEST_F(Particles, ALayeredEffectIsAliveFromPlayUntilItsLastParticleAndCanBeReused) {
  ParticleEmitter& spark = *Clone(Content::LoadTemplate("templates/effects/hit_spark")).GetComponent<ParticleEmitter>();
  for (int use = 0; use < 2; ++use) {
    // A frame passes before the check, which shows that the template does not play by itself. The
    // second round shows that a finished effect can start again.
    Step();
    EXPECT_FALSE(spark.IsAlive());
    spark.Play();
    EXPECT_TRUE(spark.IsAlive());
    EXPECT_TRUE(RunUntil([&] { return spark.GetParticleCount() > 0; }));
    EXPECT_TRUE(RunUntil([&] { return spark.GetParticleCount() == 0; }));
    EXPECT_TRUE(spark.IsAlive()) << "the flecks outlast the flash";
    EXPECT_TRUE(RunUntil([&] { return !spark.IsAlive(); }, 1));
  }
}

TEST_F(Particles, StopLetsThemDiePauseHoldsThemAndSwitchingOffClearsThem) {
  ParticleEmitter& emitter = Play("rate: 30, loop: true, lifetime: 0.5");
  RunFor(0.2);
  const int count = emitter.GetParticleCount();
  emitter.Pause();
  // Two seconds are four lifetimes, so an unchanged count means that a pause stops ageing as well
  // as emission.
  RunFor(2);
  EXPECT_EQ(emitter.GetParticleCount(), count);

  emitter.Play();
  RunFor(0.1);
  EXPECT_GT(emitter.GetParticleCount(), count);
  emitter.GetObject().SetActive(false);
  EXPECT_FALSE(emitter.IsAlive());

  emitter.Play();
  emitter.GetObject().SetActive(true);
  RunFor(1);
  // The youngest particle has 0.5 left at this point, so some remain after 0.3 and none after 0.6.
  emitter.Stop();
  RunFor(0.3);
  EXPECT_TRUE(emitter.IsAlive());
  RunFor(0.3);
  EXPECT_FALSE(emitter.IsAlive());
}

TEST_F(Particles, FlyInTheSeenPlaneAndFollowTheObjectOnlyInLocalSpace) {
  struct Case {
    const char* placement;
    const char* space;
    Vec2 expected;
  };
  // One second at speed 2 covers 2 units, and a scale of 2 doubles that to 4. The object moves 10
  // along x after the birth, which shows only in the local case.
  const Case cases[] = {
      {"", "World", {0, 2}},
      {"rotation: [90, 0, 0], ", "World", {0, 2}},
      {"rotation: [0, 90, 0], scale: 2, ", "World", {4, 0}},
      {"", "Local", {10, 2}},
  };
  for (const Case& each : cases) {
    ParticleEmitter& emitter = Play(
        fmt::format("bursts: [{{count: 1}}], spread: 0, speed: 2, lifetime: 9, space: {}", each.space), each.placement);
    // The particle has to be born before the object moves, or it would start at the new place in
    // world space too.
    Step();
    emitter.GetTransform().Translate({10, 0, 0});
    RunFor(1);
    EXPECT_LT(glm::distance(emitter.GetBounds().Center(), each.expected), 0.01f) << each.placement << each.space;
  }
}

TEST_F(Particles, OnAnInterfaceObjectAreInReferencePixelsAndLeftToTheInterface) {
  ParticleEmitter& emitter = Play("bursts: [{count: 1}], spread: 0, speed: 100, size: 20, lifetime: 9",
                                  "Camera: {}, rect: {size: [0, 0], at: [3, 4]}, ");
  // One frame for the birth and 60 of flight make one second, so the particle rises 100 from (3,
  // 4) to (3, 104). The first vertex is a corner, half the size of 20 away on both axes.
  Step(61);
  EXPECT_THAT(OffscreenDisplay().Compose().GetVertices(), IsEmpty());

  DrawList list;
  emitter.DrawParticles(list, Color::WHITE);
  EXPECT_LT(glm::distance(list.GetVertices().at(0).position, Vec2(3, 104) - 10.0f), 0.01f);
}

TEST_F(Particles, LeaveTheGamesChanceAlone) {
  const float expected = Random::Value();
  // Seeding again returns to the start of the sequence, so the next value matches only if the
  // emitter drew none of its random speeds and positions from it.
  Random::Seed(1);
  Play("rate: 100, loop: true, speed: [1, 5], shape: Disc, area: 2");
  RunFor(1);
  EXPECT_EQ(Random::Value(), expected);
}

using Trails = EngineTest;

TEST_F(Trails, PointsStayWhereTheyWereLaidUntilTheirTimeIsUp) {
  LoadScene("children: {Snail: {Trail: {lifetime: 1, pointSpacing: 0.5}}}");
  Trail& trail = Find<Trail>("Snail");
  const auto moveTo = [&](float _x, double _thenWait) {
    trail.GetTransform().SetPosition({_x, 0, 0});
    RunFor(_thenWait);
  };
  // Points are laid at x = 0 at time 0 and at x = 0.6 at time 0.4. The stops at 0.3 and 0.9 are
  // less than 0.5 from the point before them.
  moveTo(0, 0.2);
  moveTo(0.3f, 0.2);
  moveTo(0.6f, 0.2);
  moveTo(0.9f, 0.2);
  EXPECT_THAT(trail.GetPoints(), ElementsAre(Vec3(0), Vec3(0.6f, 0, 0)));

  // As the game's pause does it.
  trail.SetLifetime(std::numeric_limits<float>::infinity());
  RunFor(5);
  // The five seconds held are added to the lifetime because the points kept ageing. The first is
  // now 5.8 old and passes 6 in the next 0.4, while the second reaches only 5.8.
  trail.SetLifetime(1 + 5);
  RunFor(0.4);
  EXPECT_THAT(trail.GetPoints(), ElementsAre(Vec3(0.6f, 0, 0)));
  RunFor(0.4);
  EXPECT_THAT(trail.GetPoints(), IsEmpty());

  moveTo(5, 0.1);
  trail.Clear();
  // This is just 0.1 from the last place, so a point appears here only because clearing also
  // forgets where the spacing was measured from.
  moveTo(5.1f, 0.1);
  EXPECT_THAT(trail.GetPoints(), ElementsAre(Vec3(5.1f, 0, 0)));
}

}  // namespace
}  // namespace engine
