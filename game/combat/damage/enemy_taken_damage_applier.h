#pragma once

#include <optional>
#include <vector>

#include "game/combat/damage/damage.h"
#include "game/combat/damage/flash_shader_applier.h"

namespace Prototypes {
class CustomParticle;
}  // namespace Prototypes

namespace Prototypes::Duvodoved::Gameplay {

class CharacterHealth;
class EnemyMovement;

// Applies, in order, the hits that are queued at this moment: a number at the position, the loss of health, and a
// knockback away from the player when there is a movement.
void ApplyQueuedDamages(DamageTaker& _queue, const Vec3& _position, CharacterHealth& _health, EnemyMovement* _movement);

// Drains an enemy's queue of hits once a frame, with one flash and one burst of particles for all of them. Noticing
// death is left to the enemy's state machine.
class EnemyTakenDamageApplier : public Component {
 public:
  static constexpr float FLASH_EFFECT_DURATION = 0.1f;

  void Init(DamageTaker& _damageTaker);

 private:
  void OnUpdate() override;
  void OnDisable() override;

  void SolveDamages();

  Ref<CharacterHealth> health;
  Ref<EnemyMovement> enemyMovement;
  Ref<SpriteRenderer> enemyRenderer;
  std::vector<Ref<CustomParticle>> hitParticles;
  std::optional<FlashShaderApplier> flashShaderApplier;
  Ref<DamageTaker> damageTaker;
  BOOST_DESCRIBE_CLASS(EnemyTakenDamageApplier, (Component), (), (),
                       (health, enemyMovement, enemyRenderer, hitParticles))
};

}  // namespace Prototypes::Duvodoved::Gameplay
