#pragma once

#include "engine/ui/pointer.h"
#include "game/framework/animation/tween_holder.h"

namespace Prototypes::MainMenu {

// Lets something that can be tapped breathe, except while a finger is on it.
class ClickIdleAnimation : public Component, public PressHandler {
 public:
  void UseAnimation(bool _use);
  void PlayAnimation();

  void OnPointerDown(const PointerEvent&) override { tweenHolder.StopTween(); }
  void OnPointerUp(const PointerEvent&) override { PlayAnimation(); }

 private:
  bool useLoopedScaleAnimation = false;
  Vec3 loopedScaleOffset{1.1f};
  float scaleAnimationTime = 0.3f;
  TweenHolder tweenHolder;
  BOOST_DESCRIBE_CLASS(ClickIdleAnimation, (Component), (), (),
                       (useLoopedScaleAnimation, loopedScaleOffset, scaleAnimationTime))
};

}  // namespace Prototypes::MainMenu
