/*
 * Lays pooled trigger colliders along a moving trail and takes them back as the trail fades. Each
 * update spawns one at the trail's newest point once that point is far enough from the last spawn,
 * then releases those at the oldest end whose points have gone. A spawned collider's events lead
 * to the virtual handlers until it is freed, and disabling the trail frees the whole list.
 */
#include "game/combat/trails/collidable_trail.h"

#include "engine/physics/collider.h"
#include "engine/render/trail.h"
#include "game/framework/pools/main_factory.h"

namespace Prototypes::Duvodoved::Gameplay {

void ColliderEventsDetector::ActivateCollider() { colliderToUse->SetEnabled(true); }

void ColliderEventsDetector::DeactivateCollider() { colliderToUse->SetEnabled(false); }

void CollidableTrail::OnDisable() {
  PausableTrail::OnDisable();
  for (const SpawnedCollider& spawned : std::exchange(spawnedColliders, {})) Free(spawned);
}

void CollidableTrail::OnUpdate() {
  if (!trailRenderer || !colliderPrefab) return;
  TrySpawnFrontCollider();
  FreeExpiredColliders();
}

void CollidableTrail::TrySpawnFrontCollider() {
  if (trailRenderer->GetPoints().empty()) return;
  const Vec3 front = trailRenderer->GetPoints().back();
  // With a spacing of 1, points at 0, 0.6 and 1.2 give colliders at 0 and 1.2. The first point
  // spawns at once, as there is no previous position.
  if (previousEndPosition && glm::distance(front, *previousEndPosition) <= colliderSpacing) return;

  previousEndPosition = front;
  ColliderEventsDetector& collider = MainFactory::Instance()->GetPrefabProduct(colliderPrefab);
  collider.GetTransform().SetPosition(front);
  collider.ActivateCollider();
  collider.OnTriggerEnterDetected.Add(this, &CollidableTrail::SpawnedColliderTriggerEnterDetected);
  collider.OnTriggerStayDetected.Add(this, &CollidableTrail::SpawnedColliderTriggerStayDetected);
  spawnedColliders.push_back({front, collider});
}

// Points expire oldest first, so the walk can end at the first collider that still has its own.
void CollidableTrail::FreeExpiredColliders() {
  const std::vector<Vec3>& points = trailRenderer->GetPoints();
  // Position was copied from a trail point, so an exact match holds while the trail keeps that
  // point.
  while (!spawnedColliders.empty() && std::ranges::find(points, spawnedColliders.front().Position) == points.end()) {
    Free(spawnedColliders.front());
    spawnedColliders.erase(spawnedColliders.begin());
  }
}

void CollidableTrail::Free(const SpawnedCollider& _spawned) {
  const Ref<ColliderEventsDetector> collider = _spawned.TrailCollider;
  if (!collider) return;
  // Unsubscribe before pooling, or the collider's next user would still raise events here.
  collider->OnTriggerEnterDetected.Remove(this);
  collider->OnTriggerStayDetected.Remove(this);
  collider->DeactivateCollider();
  if (MainFactory::Instance()) MainFactory::Instance()->MakePrefabProductFree(*collider);
}

}  // namespace Prototypes::Duvodoved::Gameplay
