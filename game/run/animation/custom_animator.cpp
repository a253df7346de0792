/*
 * Plays one clip at a time: PlayAnimation sets it up, and OnUpdate advances its time, asks the
 * clip for the keyframe due and passes that to TryUpdateKeyframe, which shows the picture and
 * raises the event. Past the last keyframe the clip either starts over or stops and tells its
 * listeners.
 */
#include "game/run/animation/custom_animator.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace Prototypes::Duvodoved::Gameplay {

PlayingAnimation& PlayingAnimation::Reset() { return *this = PlayingAnimation(); }

PlayingAnimation& PlayingAnimation::SetAnimation(std::shared_ptr<AnimationClip> _animation) {
  animation = std::move(_animation);
  return *this;
}

PlayingAnimation& PlayingAnimation::SetAnimationTime(float _time) {
  animationTime = _time;
  return *this;
}

PlayingAnimation& PlayingAnimation::AddOnAnimationCompleted(Callback<PlayingAnimation&> _callback) {
  onAnimationCompleted.Add(std::move(_callback));
  return *this;
}

// Reset drops the previous time and listeners, so completion callbacks have to be added to the
// returned object after each call. A null clip is accepted, and OnUpdate then does nothing.
PlayingAnimation& CustomAnimator::PlayAnimation(std::shared_ptr<AnimationClip> _clip) {
  if (_clip) _clip->ConvertSpritesToKeyframes();
  isAnimationPlaying = true;
  return playingAnimation.Reset().SetAnimation(std::move(_clip));
}

void CustomAnimator::TryUpdateKeyframe(const Keyframe& _keyframe) {
  if (IsCurrentKeyframe(_keyframe)) return;
  currentKeyframe = &_keyframe;
  if (useSpriteRenderer) {
    spriteRenderer->SetSprite(_keyframe.image);
  } else if (useImageRenderer) {
    imageRenderer->SetSprite(_keyframe.image);
  }
  if (_keyframe.sendEvent && _keyframe.eventData) EventDetected(*_keyframe.eventData);
}

void CustomAnimator::OnUpdate() {
  const AnimationClip* clip = playingAnimation.animation.get();
  if (isPaused || !isAnimationPlaying || !clip) return;

  playingAnimation.animationTime += Time::Delta();
  if (const Keyframe* keyframe = clip->TryGetAnimationKeyframe(playingAnimation.animationTime)) {
    TryUpdateKeyframe(*keyframe);
  } else if (clip->LoopAnimation()) {
    // The time beyond the end is dropped: a clip of 0.3 that reaches 0.31 goes back to 0, and its
    // first keyframe is looked up on the next update.
    playingAnimation.animationTime = 0;
  } else {
    // Cleared before the listeners run; cleared afterwards, it would stop an animation that one of
    // them had just started.
    isAnimationPlaying = false;
    playingAnimation.onAnimationCompleted.Raise(playingAnimation);
  }
}

PlayingAnimation& CustomAnimator::ReportMissingAnimation(std::string_view _key) {
  Logger::LogError(fmt::format("Can't play animation, animation of type {} not found", _key), GetObject());
  // Gives callers a spare object to chain on, so their settings do not touch the animation that is
  // playing.
  return missingAnimation.Reset();
}

}  // namespace Prototypes::Duvodoved::Gameplay
