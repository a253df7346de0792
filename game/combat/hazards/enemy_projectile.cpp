/*
 * Handles shots aimed at the player: they count as off screen by their distance from the player
 * and attack only what is on the player's layer. The following kind also steers, within a window
 * opened by an optional delay timer and closed by a second timer.
 */
#include "game/combat/hazards/enemy_projectile.h"

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "game/combat/battlefield.h"

namespace Prototypes::Duvodoved::Gameplay {

void EnemyProjectile::Shoot(std::shared_ptr<ProjectileSettings> _settings) {
  // Looked up before the base shoots, because the range check and the steering use it without
  // testing for null.
  if (!playerTransform) playerTransform = Battlefield::GetPlayerTransform();
  ProjectileBase::Shoot(std::move(_settings));
}

bool EnemyProjectile::IsPositionOutOfScreen(const Vec3& /*_position*/) const {
  return SqrDistance(playerTransform->GetPosition(), GetTransform().GetPosition()) > MAX_SQUARED_DISTANCE_FROM_PLAYER;
}

void EnemyProjectile::OnTriggerEnter(Collider& _other) {
  if (IsFlying() && _other.GetObject().GetLayer() == Layers::IndexOf("Player")) {
    TryAttackAttackable(_other.GetComponent<IAttackable>());
  }
}

void FollowTargetEnemyProjectile::Shoot(std::shared_ptr<ProjectileSettings> _settings) {
  // A projectile shot again may still have timers from its last flight, which would open or close
  // the window at the wrong moment.
  OnCompleteTimerController::StopTimer(followMovementTimer);
  OnCompleteTimerController::StopTimer(followMovementDelayTimer);
  isFollowTargetAllowed = false;
  EnemyProjectile::Shoot(std::move(_settings));

  if (followTargetDelay <= 0) return StartFollowing();
  followMovementDelayTimer = OnCompleteTimerController::Instance().RunPausableTimer(
      followTargetDelay, {this, &FollowTargetEnemyProjectile::StartFollowing}, "FollowTargetEnemyProjectileDelayTimer");
}

void FollowTargetEnemyProjectile::StartFollowing() {
  isFollowTargetAllowed = true;
  followMovementTimer = OnCompleteTimerController::Instance().RunPausableTimer(
      followMovementTime, {this, [this] { isFollowTargetAllowed = false; }}, "FollowTargetEnemyProjectile");
}

void FollowTargetEnemyProjectile::MoveProjectile() {
  Transform& transform = GetTransform();
  if (isFollowTargetAllowed) {
    const Quat towards = LookRotation(Normalized(playerTransform->GetPosition() - transform.GetPosition()));
    // Turns by a share of the remaining angle: a speed of 5 over 0.02 seconds gives a tenth. The
    // clamp stops a long frame from turning past the player.
    transform.SetRotation(glm::slerp(transform.GetRotation(), towards, Clamp01(rotationToTargetSpeed * Time::Delta())));
  }
  // Movement follows the current heading, so once the window closes the projectile flies straight
  // on.
  transform.Translate(transform.GetForward() * settings->Speed * Time::Delta());
}

}  // namespace Prototypes::Duvodoved::Gameplay
