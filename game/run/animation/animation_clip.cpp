/*
 * Finds the keyframe due at a given time by adding up durations, each keyframe's own or else the
 * clip's default, and turns a plain list of sprites into keyframes.
 */
#include "game/run/animation/animation_clip.h"

namespace Prototypes::Duvodoved::Gameplay {

float AnimationClip::GetAnimationDuration() const {
  float sum = 0;
  for (const Keyframe& keyframe : keyframes) sum += GetDurationOf(keyframe);
  return sum;
}

// With three keyframes of 0.1, a time of 0.15 is past the first end at 0.1 and within the second
// at 0.2, so the second is returned.
const Keyframe* AnimationClip::TryGetAnimationKeyframe(float _time) const {
  float end = 0;
  for (const Keyframe& keyframe : keyframes) {
    end += GetDurationOf(keyframe);
    if (_time <= end) return &keyframe;
  }
  return nullptr;
}

// Replaces the keyframes there were, so pointers from TryGetAnimationKeyframe into this clip no
// longer hold afterwards.
void AnimationClip::ConvertSpritesToKeyframes() {
  if (imagesToKeyframes.empty()) return;
  keyframes.clear();
  for (const Sprite sprite : std::exchange(imagesToKeyframes, {})) keyframes.emplace_back().image = sprite;
}

float AnimationClip::GetDurationOf(const Keyframe& _keyframe) const {
  return _keyframe.useCustomKeyframeDuration ? _keyframe.customKeyframeDuration : defaultKeyframesDuration;
}

}  // namespace Prototypes::Duvodoved::Gameplay
