/*
 * Sets the starting scale at once and tweens from there; a tween still running is replaced and its
 * completion does not run.
 */
#include "game/framework/animation/show_hide_animation.h"

namespace Prototypes {

void ShowHideAnimation::Play(Vec3 _from, Vec3 _to, Ease _ease, Callback<> _onComplete) {
  objTransform->SetLocalScale(_from);
  scaleAnimTweenHolder.Replace(Tweens::Scale(*objTransform, _to, appearAnimationTime))
      .SetEase(_ease)
      .SetOnComplete(std::move(_onComplete));
}

}  // namespace Prototypes
