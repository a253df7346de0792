#include "tests/support/showcase.h"

#include "engine/content/type_registry.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listeners.h"
#include "engine/tween/tween.h"
#include "platform/time/clock.h"

namespace {

using namespace engine;

// Walks where the keys point, and logs the date and what it bumps into. Delete takes its body away, so that it throws.
class ShowcaseWalker : public Component, public ICollisionListener {
  void OnFirstFrame() override { Log::Info(fmt::format("Today is day {}", platform::Clock::UtcNow().Day())); }
  void OnUpdate() override {
    if (Input::WasKeyPressed(Key::Delete)) body->DestroyComponent();
  }
  void OnPhysicsStep() override { body->SetVelocity(FromGround(Normalized(Input::GetKeyAxes())) * speed); }
  void OnCollisionEnter(Collider& _other) override { Log::Info("Bumped into " + _other.GetName()); }

  Ref<Body> body;
  float speed = 5;
  BOOST_DESCRIBE_CLASS(ShowcaseWalker, (Component), (), (), (body, speed))
};

// Switches an object on when the player steps into its trigger.
class ShowcasePlate : public Component, public ITriggerListener {
  void OnTriggerEnter(Collider& _other) override {
    if (_other.GetObject().GetTag() == "Player") target->SetActive(true);
  }

  Ref<Object> target;
  BOOST_DESCRIBE_CLASS(ShowcasePlate, (Component), (), (), (target))
};

// Grows from nothing each time it is shown.
class ShowcasePopup : public Component {
  void OnEnable() override {
    GetTransform().SetLocalScale(Vec3(0));
    Tweens::Scale(GetTransform(), Vec3(1), 0.4f).SetEase(Ease::OutBack);
  }

  BOOST_DESCRIBE_CLASS(ShowcasePopup, (Component), (), (), ())
};

}  // namespace

void RegisterShowcase() { RegisterTypes<ShowcaseWalker, ShowcasePlate, ShowcasePopup>(); }
