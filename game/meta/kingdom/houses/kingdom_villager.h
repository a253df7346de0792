#pragma once

#include "engine/ui/pointer.h"
#include "game/framework/animation/tween_holder.h"

namespace Prototypes {
class ClickAnimation;
}

namespace Prototypes::Kingdom {

// Makes a villager's picture breathe, by scaling it to and fro without end.
class VillagerIdleAnimation : public Component {
 public:
  void StartAnimation();
  void StopAnimation() { idleAnimHolder.StopTween(); }

 private:
  void OnEnable() override;
  void OnDisable() override { StopAnimation(); }

  Vec3 scaleAnimationOffset{0.03f, 0, 0.03f};
  float scaleAnimationTime = 2;  // In and out.
  Vec2 delayRange{0};            // Keeps the villagers out of step with each other.
  bool autoStart = false;
  TweenHolder idleAnimHolder;
  bool isAnimationPlayed = false;
  Vec3 originalScale{1};
  BOOST_DESCRIBE_CLASS(VillagerIdleAnimation, (Component), (), (),
                       (scaleAnimationOffset, scaleAnimationTime, delayRange, autoStart))
};

// The villager beside a house. The breathing and the answer to a press both scale the picture, so they take turns.
class KingdomVillager : public Component, public PressHandler {
 public:
  void SetIdleAnimationState(bool _playing);

  void OnPointerDown(const PointerEvent&) override { SetIdleAnimationState(false); }
  void OnPointerUp(const PointerEvent&) override;

 private:
  void StartIdleAnimation() { SetIdleAnimationState(true); }

  Ref<VillagerIdleAnimation> idleAnimation;
  Ref<ClickAnimation> clickAnimation;
  BOOST_DESCRIBE_CLASS(KingdomVillager, (Component), (), (), (idleAnimation, clickAnimation))
};

}  // namespace Prototypes::Kingdom
