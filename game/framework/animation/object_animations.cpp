/*
 * Starts, delays and stops tweens of an object's scale or alpha. Enabling and the first frame both
 * try the automatic start, but it is refused until the first frame, so that the target can be
 * looked up before. A derived PlayAnimation goes through the base one, which stops what was
 * running and marks the animation as playing, and then gives the holder its new tween.
 */
#include "game/framework/animation/object_animations.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Prototypes {

void ObjectAnimationBase::PlayAnimation() {
  StopAnimation();
  isPlaying = true;
}

void ObjectAnimationBase::StopAnimation() {
  isPlaying = false;
  // Also drops a start that is still waiting, so the timer cannot restart an animation that was
  // played by hand during the delay.
  OnCompleteTimerController::StopTimer(autoStartDelayTimer);
  animationHolder.StopTween();
}

void ObjectAnimationBase::OnFirstFrame() {
  isInitialized = true;
  TryAutoStartAnimation();
}

void ObjectAnimationBase::OnDisable() {
  if (isInitialized) StopAnimation();
}

void ObjectAnimationBase::TryAutoStartAnimation() {
  if (!isInitialized || !autoStart || isPlaying) return;
  if (autoStartDelay <= 0) return PlayAnimation();

  // isPlaying is still false during the delay, so a second attempt gets this far and begins the
  // wait anew.
  OnCompleteTimerController::StopTimer(autoStartDelayTimer);
  autoStartDelayTimer = OnCompleteTimerController::Instance().RunPausableTimer(
      autoStartDelay, {this, &ObjectAnimationBase::PlayAnimation},
      GetName() + " object scale animation pausable timer");
}

void ObjectScaleAnimation::PlayAnimation() {
  ObjectAnimationBase::PlayAnimation();
  // Relative to the scale at this moment. With an offset of 0.1, an animation stopped at 1.05 and
  // played again swings between 1.05 and 1.15.
  const Vec3 target = GetTransform().GetLocalScale() + scaleOffset;
  animationHolder.SetTweenToHold(
      Tweens::Scale(GetTransform(), target, scaleAnimationTime).SetEase(scaleAnimationType).SetPingPong());
}

template <class Target>
void AlphaAnimationBase::Fade(Ref<Target> _target, bool _loop) {
  ObjectAnimationBase::PlayAnimation();
  if (!_target) return;
  Tween& fade = Tweens::Value(_target, fadeRange.x, fadeRange.y, fadeTime,
                              [_target](float _alpha) { _target->SetAlpha(_alpha); });
  animationHolder.SetTweenToHold(_loop ? fade.SetPingPong() : fade);
}

void ImageFadeAnimation::PlayAnimation() { Fade(image, true); }

void ImageFadeAnimation::OnFirstFrame() {
  // Looked up before the base call, which may start the fade at once.
  image = GetComponent<Image>();
  if (!image) Logger::LogError("Image not found", GetObject());
  AlphaAnimationBase::OnFirstFrame();
}

void SpriteFadeAnimation::PlayAnimation() { Fade(image, loop); }

void SpriteFadeAnimation::OnFirstFrame() {
  image = GetComponent<SpriteRenderer>();
  if (image) {
    originalColor = image->GetColor();
  } else {
    Logger::LogError("SpriteRenderer not found", GetObject());
  }
  AlphaAnimationBase::OnFirstFrame();
}

void SpriteFadeAnimation::OnDisable() {
  // The fade is stopped first, so that no later step of it overwrites the restored colour.
  AlphaAnimationBase::OnDisable();
  if (image) image->SetColor(originalColor);
}

void TextFadeAnimation::PlayAnimation() { Fade(text, true); }

}  // namespace Prototypes
