#pragma once

#include <vector>

#include "game/combat/damage/contact_damage.h"
#include "game/combat/trails/collidable_trail.h"

namespace engine {
class ParticleEmitter;
}  // namespace engine

namespace Prototypes::Duvodoved::Gameplay {

class Enemy;

// The poison that an enemy drags behind it. However many of its colliders the player touches, it hurts once for each
// cooldown.
class EnemyPoisonTrail : public CollidableTrail {
 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnLateUpdate() override;

  void SpawnedColliderTriggerEnterDetected(Collider& _other) override { SpawnedColliderTriggerStayDetected(_other); }
  void SpawnedColliderTriggerStayDetected(Collider& _other) override;
  void TrySpawnFrontCollider() override;

  bool IsCollidersSpawnAllowed() const { return !isEnemyUsedInCinematic; }
  void CinematicUseChanged(bool _prepare);

  Ref<Enemy> enemy;
  int damage = 0;
  float cooldownTime = 0;
  ContactDamage contactDamage;
  bool isEnemyUsedInCinematic = false;
  Vec3 lastPosition{0};
  BOOST_DESCRIBE_CLASS(EnemyPoisonTrail, (CollidableTrail), (), (), (enemy, damage, cooldownTime))
};

// One patch of poison. Once it stops hurting it stays in view until its last particle is gone.
class EnemyPoisonTrailCollider : public ColliderEventsDetector {
 public:
  void ActivateCollider() override;
  void DeactivateCollider() override;

 private:
  void OnUpdate() override;

  std::vector<Ref<ParticleEmitter>> particles;
  bool isDeactivating = false;
  BOOST_DESCRIBE_CLASS(EnemyPoisonTrailCollider, (ColliderEventsDetector), (), (), (particles))
};

}  // namespace Prototypes::Duvodoved::Gameplay
