#pragma once

#include <optional>
#include <vector>

#include "engine/physics/contact_listeners.h"
#include "game/combat/trails/pausable_trail.h"

namespace Prototypes::Duvodoved::Gameplay {

// Passes on, as events, the contacts of the trigger on its object.
class ColliderEventsDetector : public Component, public ITriggerListener {
 public:
  virtual void ActivateCollider();
  virtual void DeactivateCollider();

  Event<Collider&> OnTriggerEnterDetected;
  Event<Collider&> OnTriggerStayDetected;

 private:
  void OnTriggerEnter(Collider& _other) override { OnTriggerEnterDetected.Raise(_other); }
  void OnTriggerStay(Collider& _other) override { OnTriggerStayDetected.Raise(_other); }

  Ref<Collider> colliderToUse;
  BOOST_DESCRIBE_CLASS(ColliderEventsDetector, (Component), (), (), (colliderToUse))
};

// A trail with pooled triggers laid along it, each lasting as long as the point that it lies on. A subclass decides
// what touching them does.
class CollidableTrail : public PausableTrail {
 protected:
  void OnDisable() override;

  virtual void SpawnedColliderTriggerEnterDetected(Collider& /*_other*/) {}
  virtual void SpawnedColliderTriggerStayDetected(Collider& /*_other*/) {}
  virtual void TrySpawnFrontCollider();

 private:
  struct SpawnedCollider {
    Vec3 Position;
    Ref<ColliderEventsDetector> TrailCollider;
  };

  void OnUpdate() override;

  void FreeExpiredColliders();
  void Free(const SpawnedCollider& _spawned);

  Ref<ColliderEventsDetector> colliderPrefab;
  float colliderSpacing = 1;
  std::vector<SpawnedCollider> spawnedColliders;  // Oldest first, as the trail's points are.
  std::optional<Vec3> previousEndPosition;
  BOOST_DESCRIBE_CLASS(CollidableTrail, (PausableTrail), (), (), (colliderPrefab, colliderSpacing))
};

}  // namespace Prototypes::Duvodoved::Gameplay
