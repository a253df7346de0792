/*
 * Lays a harmful trail behind an enemy, holding back new colliders and hiding the trail while the
 * enemy is used in a cinematic. Contacts from the trail's colliders end in one shared damage
 * object, which is given the cooldown. A patch that is switched off stays active until its
 * particles have finished.
 */
#include "game/combat/hazards/enemy_poison_trail.h"

#include "engine/render/trail.h"
#include "game/combat/enemies/enemy.h"
#include "game/framework/effects/effects_helper.h"

namespace Prototypes::Duvodoved::Gameplay {

void EnemyPoisonTrail::OnCreate() {
  CollidableTrail::OnCreate();
  // Read once here, because the event reports only later changes.
  isEnemyUsedInCinematic = enemy->IsUsedInCinematic();
  enemy->OnPrepareForCinematicUse.Add(this, &EnemyPoisonTrail::CinematicUseChanged);
}

void EnemyPoisonTrail::OnEnable() {
  CollidableTrail::OnEnable();
  if (trailRenderer) trailRenderer->Clear();
}

// An enemy that is put somewhere else would otherwise draw a streak of poison right across the screen.
void EnemyPoisonTrail::OnLateUpdate() {
  constexpr float LONGEST_STEP = 3;
  const Vec3 position = GetTransform().GetPosition();
  // The new position is stored as the old one is read, so each check covers one frame's move: 2
  // units keep the trail, 5 clear it.
  if (glm::distance(std::exchange(lastPosition, position), position) > LONGEST_STEP && trailRenderer)
    trailRenderer->Clear();
}

void EnemyPoisonTrail::SpawnedColliderTriggerStayDetected(Collider& _other) {
  contactDamage.TryHurtPlayer(_other, damage, cooldownTime);
}

void EnemyPoisonTrail::TrySpawnFrontCollider() {
  if (IsCollidersSpawnAllowed()) CollidableTrail::TrySpawnFrontCollider();
}

void EnemyPoisonTrail::CinematicUseChanged(bool _prepare) {
  isEnemyUsedInCinematic = _prepare;
  if (trailRenderer) trailRenderer->GetObject().SetActive(!_prepare);
}

void EnemyPoisonTrailCollider::ActivateCollider() {
  ColliderEventsDetector::ActivateCollider();
  // A patch reused while it is still fading would otherwise be switched off by its next update.
  isDeactivating = false;
  GetObject().SetActive(true);
  EffectsHelper::PlayParticles(particles);
}

void EnemyPoisonTrailCollider::DeactivateCollider() {
  ColliderEventsDetector::DeactivateCollider();
  EffectsHelper::StopParticles(particles);
  // The object stays active for now, since its own update has to watch for the last particle.
  isDeactivating = true;
}

void EnemyPoisonTrailCollider::OnUpdate() {
  if (!isDeactivating || !EffectsHelper::IsAllParticlesFinished(particles)) return;
  isDeactivating = false;
  GetObject().SetActive(false);
}

}  // namespace Prototypes::Duvodoved::Gameplay
