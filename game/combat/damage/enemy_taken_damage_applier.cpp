/*
 * Drains an enemy's queued hits into damage numbers, health and knockback. The component looks at
 * its queue on each update and adds a flash before the draining and particles after it, while the
 * draining itself is a free function that others can call. Init supplies the queue and builds the
 * flash, and until then updates do nothing.
 */
#include "game/combat/damage/enemy_taken_damage_applier.h"

#include "game/combat/battlefield.h"
#include "game/combat/enemies/enemy.h"
#include "game/combat/enemies/enemy_movement.h"
#include "game/combat/health/character_health.h"
#include "game/framework/effects/effects_helper.h"
#include "game/run/animation/damage_text.h"

namespace Prototypes::Duvodoved::Gameplay {

void ApplyQueuedDamages(DamageTaker& _queue, const Vec3& _position, CharacterHealth& _health,
                        EnemyMovement* _movement) {
  // The count is taken once, so hits added meanwhile wait: with 3 queued and 1 added on the way, 3
  // are applied and 1 stays. The second check covers a queue that is cleared while a hit is
  // applied, since TakeOldest needs one to take.
  for (int left = _queue.GetCount(); left > 0 && _queue.GetCount() > 0; --left) {
    const Damage damage = _queue.TakeOldest();
    const bool isOrdinary = !Enemy::IsEnemyForceKilled(damage.DamageAmount);
    const Ref<DamageTextSpawner> numbers = Battlefield::GetDamageTextSpawner();
    if (isOrdinary && numbers) numbers->TrySpawnDamageText(damage, _position);
    _health.TakeDamage(damage.DamageAmount, damage.CriticalHit, isOrdinary);
    if (_movement) _movement->ApplyKnockback(Battlefield::GetPlayerPosition(), damage.Knockback);
  }
}

void EnemyTakenDamageApplier::Init(DamageTaker& _damageTaker) {
  damageTaker = _damageTaker;
  flashShaderApplier.emplace(*enemyRenderer);
}

void EnemyTakenDamageApplier::OnUpdate() {
  if (damageTaker && damageTaker->GetCount() > 0) SolveDamages();
}

void EnemyTakenDamageApplier::OnDisable() {
  // Restores the sprite's shader, so an enemy switched off in mid-flash does not come back white.
  if (flashShaderApplier) flashShaderApplier->StopFlashEffect();
}

void EnemyTakenDamageApplier::SolveDamages() {
  // Read before the hits, whose knockback may move the enemy.
  const Vec3 position = GetTransform().GetPosition();
  flashShaderApplier->ShowFlashEffect(FLASH_EFFECT_DURATION);
  ApplyQueuedDamages(*damageTaker, position, *health, enemyMovement.Get());
  EffectsHelper::SpawnAndPlayParticles(hitParticles, position);
}

}  // namespace Prototypes::Duvodoved::Gameplay
