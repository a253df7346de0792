#pragma once

#include "engine/physics/contact_listeners.h"
#include "game/combat/projectiles/projectile_base.h"
#include "game/framework/time/on_complete_timer.h"

namespace Prototypes::Duvodoved::Gameplay {

// A shot at the player. It may leave the screen, and ends only when it hits or is far behind.
class EnemyProjectile : public ProjectileBase, public ITriggerListener {
 public:
  static constexpr float MAX_SQUARED_DISTANCE_FROM_PLAYER = 1000;

  void Shoot(std::shared_ptr<ProjectileSettings> _settings) override;

 protected:
  Ref<Transform> playerTransform;

 private:
  bool IsPositionOutOfScreen(const Vec3& _position) const override;
  void OnTriggerEnter(Collider& _other) override;

  BOOST_DESCRIBE_CLASS(EnemyProjectile, (ProjectileBase), (), (), ())
};

// A shot that flies straight, then turns after the player for a while, then flies straight again. It goes the way that
// it faces, so its template must have `rotateToMovementDirection`.
class FollowTargetEnemyProjectile : public EnemyProjectile {
 public:
  void Shoot(std::shared_ptr<ProjectileSettings> _settings) override;

 private:
  void MoveProjectile() override;

  void StartFollowing();

  float rotationToTargetSpeed = 5;
  float followMovementTime = 1;
  float followTargetDelay = 0;
  bool isFollowTargetAllowed = false;
  TimerHandle followMovementTimer;
  TimerHandle followMovementDelayTimer;
  BOOST_DESCRIBE_CLASS(FollowTargetEnemyProjectile, (EnemyProjectile), (), (),
                       (rotationToTargetSpeed, followMovementTime, followTargetDelay))
};

}  // namespace Prototypes::Duvodoved::Gameplay
