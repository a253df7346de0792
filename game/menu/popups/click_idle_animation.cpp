/*
 * Runs a looping scale tween that stops on a press and starts again on release, if it is in use.
 */
#include "game/menu/popups/click_idle_animation.h"

namespace Prototypes::MainMenu {

void ClickIdleAnimation::UseAnimation(bool _use) {
  useLoopedScaleAnimation = _use;
  _use ? PlayAnimation() : tweenHolder.StopTween();
}

void ClickIdleAnimation::PlayAnimation() {
  if (!useLoopedScaleAnimation) return;
  // A tween stopped at 1.05 would otherwise swing only between 1.05 and 1.1.
  GetTransform().SetLocalScale(Vec3(1));
  tweenHolder.Replace(Tweens::Scale(GetTransform(), loopedScaleOffset, scaleAnimationTime)).SetPingPong();
}

}  // namespace Prototypes::MainMenu
