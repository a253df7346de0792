/*
 * Exercises three small prototypes: a priority queue, a circle packing and a laser shot. The first
 * is tested as a plain value, the packing both as plain functions and as a scene object, and the
 * laser in a scene, where its life is followed frame by frame from the shot to its removal.
 */
#include "engine/render/particle_emitter.h"
#include "engine/render/polyline.h"
#include "engine/scene/world.h"
#include "game/devtools/prototypes/auto_aim_bullet.h"
#include "game/devtools/prototypes/circle_packing.h"
#include "game/devtools/prototypes/priority_queue.h"
#include "tests/support/engine_test.h"

namespace Prototypes::Duvodoved {
namespace {

using PrototypesTest = EngineTest;

TEST_F(PrototypesTest, ThePriorityQueueSorts) {
  PriorityQueue<int> queue;
  // With 200 draws from at most 51 values, duplicates are certain, and the queue must keep all of
  // them.
  std::vector<int> numbers(200), taken;
  for (int& number : numbers) queue.Enqueue(number = Random::Range(0, 50));
  while (queue.Count() > 0) taken.push_back(queue.Dequeue());
  std::ranges::sort(numbers);
  EXPECT_EQ(taken, numbers);
  EXPECT_THROW(queue.Dequeue(), std::out_of_range);
}

TEST_F(PrototypesTest, ThePackingStartsAtItsCentreAndPlacesEqualCirclesAtFinitePlaces) {
  const Circle circle{{1, 2}, 4};
  // Packing a circle with itself has no direction between the centres, yet must still give half
  // the radius.
  EXPECT_EQ(circle.PackWith(circle).radius, 2);
  // The new centre lies 2 from the first circle's centre, on the side away from the second.
  EXPECT_EQ(circle.PackWith({{13, 2}, 4}).center, Vec2(-1, 2));
  EXPECT_THAT(CirclePacking::ApollonianGasket({1, 2}, 4, 1), testing::ElementsAre(Vec2(1, 2)));
  EXPECT_THAT(CirclePacking::ApollonianGasket({1, 2}, 4, 0), testing::IsEmpty());

  LoadScene("children: {Packing: {extends: templates/devtools/circle_packing}}");
  Step();
  const std::vector<Object*> objects = World::GetActiveObjects();
  ASSERT_EQ(objects.size(), 17u);
  // The first object is the packing itself; the other 16 are the circles it placed.
  for (const Object* placed : std::span(objects).subspan(1)) {
    EXPECT_FLOAT_EQ(placed->GetTransform().GetLocalScale().x, 1.8f);
    EXPECT_TRUE(std::isfinite(SqrLength(placed->GetTransform().GetPosition())));
  }
}

TEST_F(PrototypesTest, TheLaserDestroysItsTargetFollowsTheShooterFadesAndGoes) {
  LoadScene(R"(
children:
  Laser: {extends: templates/devtools/auto_aim_bullet}
  Shooter: {}
  Target: {position: [3, 0, 4], PivotMarker: {}}
)");
  // A laser that has not been fired must not fade or go by itself.
  RunFor(1);
  const Ref<Polyline> line = Find<Polyline>("Laser");
  Transform& shooter = FindObject("Shooter").GetTransform();
  Find<AutoAimBullet>("Laser").Shoot(shooter, *FindObject("Target").GetAllComponents().back());
  // Moving the shooter after the shot shows that the line's start follows it, while its end stays
  // at the target's place.
  shooter.SetPosition(RIGHT);
  Step();
  EXPECT_FALSE(Object::Find("Target"));
  // The newest object comes last in the list, which is how the spawned hit effect is found.
  const Ref<ParticleEmitter> hit = World::GetActiveObjects().back()->GetComponentInParents<ParticleEmitter>();
  EXPECT_TRUE(hit->IsAlive());
  EXPECT_EQ(hit->GetTransform().GetPosition(), Vec3(3, 0, 4));

  // With the shooter gone, the line has to keep the last start it knew.
  shooter.GetObject().Destroy();
  Step(8);
  EXPECT_THAT(line->GetPoints(), testing::ElementsAre(RIGHT, Vec3(3, 0, 4)));
  // Nine frames after the shot the line is half faded; by the twentieth it is gone and the
  // reference tests false.
  EXPECT_NEAR(line->GetStartColor().a, 0.5f, 0.01f);
  EXPECT_NEAR(line->GetEndColor().a, 0.5f, 0.01f);
  Step(11);
  EXPECT_FALSE(line);
}

}  // namespace
}  // namespace Prototypes::Duvodoved
