#pragma once

#include <vector>

#include "engine/physics/contact_listeners.h"
#include "game/combat/grid/grid_movable.h"
#include "game/framework/animation/tween_holder.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace Prototypes::Duvodoved::Gameplay {

// Something that stands in the way. Its collider stops bodies, and its place on the grid lets walkers keep clear of it.
class Obstacle : public Component, public IGridMovable {
 public:
  static int GetObstaclesLayer();

  MovableType GetMovableType() const override { return MovableType::Obstacle; }
  Transform& GetMovableTransform() const override { return GetTransform(); }
  Component& GetOwnerComponent() override { return *this; }
  void SetDebugModeState(bool _enabled) override { useDebugMode = _enabled; }

 private:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;

  bool useDebugMode = false;
  bool isInitialized = false;
  BOOST_DESCRIBE_CLASS(Obstacle, (Component), (), (), ())
};

// Scenery that turns see-through while the player is inside the trigger on its object.
class TransparentObstacle : public Component, public ITriggerListener {
 private:
  void OnCreate() override { tweensHolders = std::vector<TweenHolder>(renderers.size()); }
  void OnTriggerEnter(Collider& _other) override { FadeFor(_other, tranparencyAmount); }
  void OnTriggerExit(Collider& _other) override { FadeFor(_other, 1); }

  void FadeFor(const Collider& _other, float _alpha);

  // The alpha while the player is inside.
  float tranparencyAmount = 0.8f;
  float animationTime = 0.2f;
  Ref<Collider> detectionCollider;
  std::vector<Ref<SpriteRenderer>> renderers;
  std::vector<TweenHolder> tweensHolders;
  BOOST_DESCRIBE_CLASS(TransparentObstacle, (Component), (), (),
                       (tranparencyAmount, animationTime, detectionCollider, renderers))
};

}  // namespace Prototypes::Duvodoved::Gameplay
