#pragma once

#include <string_view>

#include "engine/physics/contact_listeners.h"
#include "game/combat/grid/grid_movable_base.h"

namespace engine {
class CircleCollider;
}  // namespace engine

namespace Prototypes::Duvodoved::Gameplay {

class Enemy;

// An enemy's walker. The grid hands out the enemy for it, and it knows when the enemy has strayed too far.
class EnemyMovement : public GridPhysicsMovable {
 public:
  static constexpr float MAX_DISTANCE_FROM_PLAYER = 20;

  MovableType GetMovableType() const override { return MovableType::Moving; }
  Component& GetOwnerComponent() override;

  CircleCollider& GetCollider() const { return *enemyCollider; }
  float GetColliderRadius() const;
  Vec3 GetColliderWorldPosition() const;

  // Never while it is inside the grid.
  bool IsEnemyTooFarFromPlayer() const;

 protected:
  void OnFirstFrame() override;

 private:
  Ref<Enemy> enemyRef;
  Ref<CircleCollider> enemyCollider;
  Ref<Transform> playerTransform;
  BOOST_DESCRIBE_CLASS(EnemyMovement, (GridPhysicsMovable), (), (), (enemyRef, enemyCollider))
};

// A walker that wanders instead of chasing. It heads for a point of its own, which it moves when it gets there, runs
// into a wall or has tried for long enough.
class RandomEnemyMovement : public EnemyMovement, public ICollisionListener {
 public:
  static constexpr std::string_view RANDOM_TARGET_NAME_END = " RandomTarget";

  // Ignores any target but a wanderer's own.
  void SetTarget(Ref<Transform> _target) override;

 private:
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void OnCollisionEnter(Collider& _other) override;

  void MoveTarget();

  Vec2 newTargetMinMaxOffset{-5, 5};
  float changeTargetAfterTime = 2;
  Ref<Transform> spawnedTargetTransform;
  PausableTimer targetChangeTimer;
  BOOST_DESCRIBE_CLASS(RandomEnemyMovement, (EnemyMovement), (), (), (newTargetMinMaxOffset, changeTargetAfterTime))
};

}  // namespace Prototypes::Duvodoved::Gameplay
