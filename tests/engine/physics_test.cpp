/*
 * Runs small scenes through the physics and checks where bodies end up and which contacts their
 * listeners hear of. Feeler is the probe: it is both a trigger and a collision listener, and it
 * notes each contact as a word and the other object's name. A test loads a scene, steps the frames
 * and compares those notes or the positions, sometimes changing colliders or layers in between.
 */
#include "engine/physics/physics.h"

#include "engine/content/type_registry.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listeners.h"
#include "engine/scene/layers.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Writes down its contacts, each run of equal ones once.
class Feeler : public Component, public ITriggerListener, public ICollisionListener {
 public:
  std::vector<std::string> felt;
  // Optional hook that lets a test change the scene in the middle of a contact.
  std::function<void(Collider&)> onEnter;

 private:
  void OnTriggerEnter(Collider& _other) override {
    // The note comes first because the hook may destroy the other collider, whose name could then
    // no longer be read.
    Note("enter", _other);
    if (onEnter) onEnter(_other);
  }
  void OnTriggerStay(Collider& _other) override { Note("stay", _other); }
  void OnTriggerExit(Collider& _other) override { Note("exit", _other); }
  void OnCollisionEnter(Collider& _other) override { Note("bump", _other); }
  void OnCollisionStay(Collider& _other) override { Note("press", _other); }

  void Note(std::string_view _what, const Collider& _other) {
    const std::string line = fmt::format("{} {}", _what, _other.GetName());
    // A contact that lasts ten frames would otherwise give ten lines, and the tests would depend
    // on the number of steps.
    if (felt.empty() || felt.back() != line) felt.push_back(line);
  }

  BOOST_DESCRIBE_CLASS(Feeler, (Component), (), (), ())
};

class PhysicsTest : public EngineTest {
 protected:
  // Scenes can name Feeler only once it is registered.
  PhysicsTest() { RegisterTypes<Feeler>(); }
  Vec3 PositionOf(std::string_view _name) { return FindObject(_name).GetTransform().GetPosition(); }
};

TEST_F(PhysicsTest, ABodySlidesAlongAWallUnlessTheirLayersIgnoreEachOther) {
  LoadScene(R"(children:
    Ball: {position: [0, 2, 0], layer: Enemy, Body: {velocity: [4, 0, 1]}, CircleCollider: {}, Feeler: {}}
    Wall: {position: [3, 0, 0], rotation: [0, 90, 0], layer: Walls, BoxCollider: {size: [40, 2]}, Feeler: {}})");
  RunFor(2);
  // The wall is turned by 90 degrees, so its thickness of 2 lies along x and its face is at 3 - 1
  // = 2. A ball of radius 0.5 stops at 1.5, while its motion along z goes on. The difference in
  // height plays no part in the contact.
  EXPECT_NEAR(PositionOf("Ball").x, 1.5, 0.03);
  EXPECT_EQ(PositionOf("Ball").y, 2);
  EXPECT_NEAR(PositionOf("Ball").z, 2, 0.05);
  EXPECT_THAT(Find<Feeler>("Ball").felt, ElementsAre("bump Wall", "press Wall"));
  EXPECT_THAT(Find<Feeler>("Wall").felt, ElementsAre("bump Ball", "press Ball"));

  Physics::IgnoreLayerCollision(Layers::IndexOf("Walls"), Layers::IndexOf("Enemy"));
  RunFor(1);
  // The ball moves on through the wall at its full 4 units a second, so the push against the wall
  // has not used up its velocity: 1.5 + 4 = 5.5.
  EXPECT_NEAR(PositionOf("Ball").x, 5.5, 0.1);
}

TEST_F(PhysicsTest, MotionIsEvenBetweenStepsAndAWrittenPositionTeleports) {
  LoadScene("children: {Ball: {Body: {velocity: [6, 0, 0]}, CircleCollider: {center: [0, 0, 1]}}}");
  Step(3);
  for (int frame = 0; frame < 12; ++frame) {
    const float before = PositionOf("Ball").x;
    Step();
    // 6 units a second over a sixtieth of a second is 0.1, on every frame, whether or not a
    // physics step falls in it.
    EXPECT_NEAR(PositionOf("Ball").x - before, 0.1, 0.001);
  }
  // Six frames cover every place of a frame among the steps.
  for (int frame = 0; frame < 6; ++frame) {
    FindObject("Ball").GetTransform().SetPosition({-50, 0, 9});
    Step();
    // The ball may be a little past the new place, by about one step of its own motion. Blending
    // from the old position would leave it much further off.
    EXPECT_LE(glm::distance(PositionOf("Ball"), Vec3(-50, 0, 9)), 0.121);
  }
}

TEST_F(PhysicsTest, ATriggerSensesSolidsAndEntersAfreshWhenReEnabled) {
  // Ghost lies right where Shot starts, and this rule is what keeps it out of Shot's notes.
  Physics::IgnoreLayerCollision(Layers::IndexOf("Default"), Layers::IndexOf("Enemy"));
  LoadScene(R"(children:
    Shot: {CircleCollider: {isTrigger: true}, Feeler: {}}
    Rock: {position: [3, 0, 0], scale: 2, CircleCollider: {}, Feeler: {}}
    Ghost: {layer: Enemy, CircleCollider: {}})");
  Step(3);
  // Rock's radius is doubled to 1 by its scale and Shot's is 0.5, so they touch when closer than
  // 1.5. From 3, the position 1.6 is within reach and 1.4 is not.
  FindObject("Shot").GetTransform().SetPosition({1.6f, 0, 0});
  Step(4);
  // Even without a step between them, switching off and on counts as an exit and a new enter.
  Find<Collider>("Shot").SetEnabled(false);
  Find<Collider>("Shot").SetEnabled(true);
  Step(4);
  FindObject("Shot").GetTransform().SetPosition({1.4f, 0, 0});
  Step(2);
  EXPECT_THAT(Find<Feeler>("Shot").felt,
              ElementsAre("enter Rock", "stay Rock", "exit Rock", "enter Rock", "stay Rock", "exit Rock"));
  EXPECT_EQ(Find<Feeler>("Rock").felt.size(), 6u);
}

TEST_F(PhysicsTest, AListenerMayDisableOrDestroyEitherSide) {
  LoadScene(R"(children:
    Shot: {CircleCollider: {isTrigger: true}, Feeler: {}}
    First: {CircleCollider: {}}
    Second: {CircleCollider: {}})");
  // Both circles overlap Shot in the same step. The first contact switches Shot off and destroys
  // its partner, so the contact with Second, perhaps already found, must not be delivered.
  Find<Feeler>("Shot").onEnter = [this](Collider& _other) {
    Find<Collider>("Shot").SetEnabled(false);
    _other.GetObject().DestroyNow();
  };
  Step(5);
  EXPECT_THAT(Find<Feeler>("Shot").felt, ElementsAre("enter First"));
}

TEST_F(PhysicsTest, APooledCrowdStaysInItsPen) {
  LoadScene(R"(children:
      Ball: {active: false, Body: {}, CircleCollider: {radius: 0.2}}
      Left: {position: [-9, 0, 0], BoxCollider: {size: [2, 20]}}
      Right: {position: [9, 0, 0], BoxCollider: {size: [2, 20]}}
      Top: {position: [0, 0, 9], BoxCollider: {size: [20, 2]}}
      Bottom: {position: [0, 0, -9], BoxCollider: {size: [20, 2]}})");
  std::vector<Ref<Body>> crowd;
  for (int i = 0; i < 300; ++i) crowd.push_back(Clone(Ref(&Find<Body>("Ball"))));
  for (int frame = 0; frame < 300; ++frame) {
    for (int i = 0; i < 5; ++i) {
      Body& body = *crowd[Random::Range(0, 300)];
      // Bodies leave and rejoin the simulation all the time, each at a new place and speed, as
      // pooled objects do. The places lie within 7 of the centre, inside the walls.
      body.GetObject().SetActive(!body.GetObject().IsActive());
      body.GetTransform().SetPosition(FromGround(Random::InsideUnitCircle() * 7.0f));
      body.SetVelocity(FromGround(Random::InsideUnitCircle() * 9.0f));
    }
    Step();
  }
  for (const Ref<Body>& body : crowd) {
    const Vec3 position = body->GetTransform().GetPosition();
    // The walls' inner faces are at 9 - 1 = 8. A centre beyond that means a ball has been pushed
    // or has tunnelled into a wall.
    EXPECT_LT(std::max(std::abs(position.x), std::abs(position.z)), 8);
  }
}

}  // namespace
}  // namespace engine
