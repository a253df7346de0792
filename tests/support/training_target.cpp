/*
 * Defines a component that leaves its life and damage to the CharacterHealth on the same object,
 * which must therefore be present, and registers it with the engine's types.
 */
#include "tests/support/training_target.h"

#include "engine/content/type_registry.h"
#include "engine/physics/physics.h"
#include "engine/scene/layers.h"
#include "game/combat/damage/attackable.h"
#include "game/combat/health/character_health.h"

namespace Prototypes::Duvodoved::Gameplay {

// Takes hits as the hero does, and does nothing else.
class TrainingTarget : public Component, public IAttackable {
 public:
  bool IsAlive() const override { return GetComponent<CharacterHealth>()->IsAlive(); }
  // Without the qualifier this would call itself endlessly.
  Transform& GetTransform() const override { return Component::GetTransform(); }
  // Damage is negated because health is changed by adding: a hit of 30 passes -30.
  void OnHit(Damage _damage) override { GetComponent<CharacterHealth>()->AddToHealth(-_damage.DamageAmount); }
  Vec3 GetColliderPosition() const override { return GetTransform().GetPosition(); }

 private:
  void OnCreate() override {
    GetComponent<CharacterHealth>()->Init(100);
    // Works on whole layers, Enemy against itself included, so it reaches beyond this object.
    for (const char* layer : {"Default", "Player", "Enemy"}) {
      Physics::IgnoreLayerCollision(Layers::IndexOf("Enemy"), Layers::IndexOf(layer));
    }
  }

  BOOST_DESCRIBE_CLASS(TrainingTarget, (Component), (), (), ())
};

}  // namespace Prototypes::Duvodoved::Gameplay

void RegisterTrainingTarget() { engine::RegisterTypes<Prototypes::Duvodoved::Gameplay::TrainingTarget>(); }
