/*
 * Plays a popup's scale and alpha tweens side by side and hands the caller's completion to the one
 * that ends last. Each kind of tween has its own holder, so a new Show or Hide replaces what that
 * holder was running. The object also leaves the shared list of popups when it is destroyed.
 */
#include "game/framework/ui/popups/popup_animation.h"

#include "engine/ui/canvas_group.h"

namespace Prototypes {

void ShowHidePopupAnimation::OnDestroy() {
  ForceStop();
  std::erase_if(
      all, [this](const Ref<ShowHidePopupAnimation>& _animation) { return !_animation || _animation.Get() == this; });
}

void ShowHidePopupAnimation::ForceStop() {
  scaleAnimationTweenHolder.StopTween();
  alphaAnimationTweenHolder.StopTween();
}

float ShowHidePopupAnimation::GetAnimationsMaxTime() const {
  return std::max(useScaleAnimation ? scaleAnimationTime : 0, useAlphaAnimation ? alphaAnimationTime : 0);
}

void ShowHidePopupAnimation::Play(AnimationType _animationType, Callback<> _onComplete) {
  const float target = _animationType == AnimationType::Show ? 1 : 0;
  if (useScaleAnimation) PlayScaleAnimation(_animationType);
  if (useAlphaAnimation) PlayAlphaAnimation(1 - target, target);

  // The completion goes on one tween only, or it would run twice. A scale of 0.3 and an alpha of
  // 0.5 seconds choose the alpha tween, and so do equal times.
  const bool scaleEndsLast = !useAlphaAnimation || (useScaleAnimation && scaleAnimationTime > alphaAnimationTime);
  (scaleEndsLast ? scaleAnimationTweenHolder : alphaAnimationTweenHolder).AddOnComplete(std::move(_onComplete));
}

void ShowHidePopupAnimation::PlayScaleAnimation(AnimationType _animationType) {
  const bool isShowing = _animationType == AnimationType::Show;
  Ease ease = isShowing ? scaleShowEase : scaleHideEase;
  if (ease == Ease::Unset) ease = isShowing ? Ease::InOutBack : Ease::InBack;

  Transform& transform = graphic->GetTransform();
  // Starts at the far end whatever the scale is now, so a Hide that interrupts a Show jumps to
  // full size first.
  transform.SetLocalScale(Vec3(isShowing ? 0 : 1));
  scaleAnimationTweenHolder.Replace(Tweens::Scale(transform, Vec3(isShowing ? 1 : 0), scaleAnimationTime))
      .SetEase(ease);
}

void ShowHidePopupAnimation::PlayAlphaAnimation(float _start, float _target) {
  alphaAnimationTweenHolder.Replace(Tweens::Value(this, _start, _target, alphaAnimationTime,
                                                  [this](float _alpha) { canvasGroup->SetAlpha(_alpha); }));
}

}  // namespace Prototypes
