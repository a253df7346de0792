/*
 * Measures an enemy's collider and its distance from the player, and leads the wandering kind
 * around by a target object of its own. RandomEnemyMovement creates that object on the first
 * frame, makes it the target, and afterwards only shifts its position.
 */
#include "game/combat/enemies/enemy_movement.h"

#include "engine/physics/collider.h"
#include "game/combat/battlefield.h"
#include "game/combat/enemies/enemy.h"
#include "game/combat/world/obstacle.h"

namespace Prototypes::Duvodoved::Gameplay {

Component& EnemyMovement::GetOwnerComponent() { return *enemyRef; }

float EnemyMovement::GetColliderRadius() const { return enemyCollider->GetRadius(); }

Vec3 EnemyMovement::GetColliderWorldPosition() const {
  return GetTransform().GetPosition() + enemyCollider->GetCenter();
}

bool EnemyMovement::IsEnemyTooFarFromPlayer() const {
  if (insideGreed || !playerTransform) return false;
  // Both sides are squared, which spares a root: the limit of 20 becomes 400, so an enemy 21 away
  // gives 441 and is too far.
  return SqrDistance(GetTransform().GetPosition(), playerTransform->GetPosition()) >
         MAX_DISTANCE_FROM_PLAYER * MAX_DISTANCE_FROM_PLAYER;
}

void EnemyMovement::OnFirstFrame() {
  GridPhysicsMovable::OnFirstFrame();
  playerTransform = Battlefield::GetPlayerTransform();
}

void RandomEnemyMovement::SetTarget(Ref<Transform> _target) {
  // A null target or one without the suffix is dropped, and the walker keeps the target it had.
  if (_target && _target->GetName().find(RANDOM_TARGET_NAME_END) != std::string::npos)
    EnemyMovement::SetTarget(_target);
}

void RandomEnemyMovement::OnFirstFrame() {
  EnemyMovement::OnFirstFrame();
  targetChangeTimer.SetTargetTime(Time::Now() + changeTargetAfterTime);
  // The suffix is what lets this target through SetTarget below.
  const std::string name = LogMessageBuilder::RemoveCloneFromGameObjectName(GetObject()).append(RANDOM_TARGET_NAME_END);
  spawnedTargetTransform = Object::Create(name, Battlefield::GetEnvironmentParent()).GetTransform();
  // Placed before it becomes the target, so the walker never heads for the spot where the object
  // was created.
  MoveTarget();
  SetTarget(spawnedTargetTransform);
}

void RandomEnemyMovement::OnUpdate() {
  if (IsNearTarget()) MoveTarget();
  if (targetChangeTimer.IsCompleted()) {
    targetChangeTimer.SetTargetTime(Time::Now() + changeTargetAfterTime);
    MoveTarget();
  }
}

void RandomEnemyMovement::OnDestroy() {
  // The target hangs under the environment parent, not under the walker, so it has to be destroyed
  // separately. It is null if the first frame never came.
  if (spawnedTargetTransform) spawnedTargetTransform->GetObject().Destroy();
}

void RandomEnemyMovement::OnCollisionEnter(Collider& _other) {
  if (_other.GetObject().GetLayer() == Obstacle::GetObstaclesLayer()) MoveTarget();
}

void RandomEnemyMovement::MoveTarget() {
  if (!spawnedTargetTransform) return;
  // Both axes draw from the one range: with -5 to 5 the point falls in a 10 by 10 square around
  // the walker, at its height.
  const float x = Random::Range(newTargetMinMaxOffset.x, newTargetMinMaxOffset.y);
  const float z = Random::Range(newTargetMinMaxOffset.x, newTargetMinMaxOffset.y);
  spawnedTargetTransform->SetPosition(GetTransform().GetPosition() + Vec3(x, 0, z));
}

}  // namespace Prototypes::Duvodoved::Gameplay
