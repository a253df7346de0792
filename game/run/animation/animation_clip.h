#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/framework/foundation.h"

namespace Prototypes::Duvodoved::Gameplay {

// Something that happens at a keyframe, such as a footstep. Listeners tell events apart by the asset itself.
class KeyframeEventData : public DataAsset {
 public:
  const std::string& GetIdentifier() const { return identifier; }

 private:
  std::string identifier;
  BOOST_DESCRIBE_CLASS(KeyframeEventData, (DataAsset), (), (), (identifier))
};

// One picture of a clip, which may have a time of its own and raise an event as it appears.
struct Keyframe {
  Sprite image;
  bool useCustomKeyframeDuration = false;
  float customKeyframeDuration = 0;
  bool sendEvent = false;
  std::shared_ptr<KeyframeEventData> eventData;
  BOOST_DESCRIBE_CLASS(Keyframe, (), (image, useCustomKeyframeDuration, customKeyframeDuration, sendEvent, eventData),
                       (), ())
};

// Pictures to show one after another. A clip that needs no events or special times can list them in `imagesToKeyframes`
// and leave `keyframes` out.
class AnimationClip : public DataAsset {
 public:
  const std::vector<Keyframe>& GetKeyframes() const { return keyframes; }
  bool LoopAnimation() const { return loopAnimation; }
  float GetAnimationDuration() const;

  // A keyframe includes the moment at which it ends. Null beyond the last.
  const Keyframe* TryGetAnimationKeyframe(float _time) const;

  // Does nothing once there is no picture left to convert.
  void ConvertSpritesToKeyframes();

 private:
  float GetDurationOf(const Keyframe& _keyframe) const;

  float defaultKeyframesDuration = 0.1f;
  bool loopAnimation = true;
  std::vector<Keyframe> keyframes;
  std::vector<Sprite> imagesToKeyframes;
  BOOST_DESCRIBE_CLASS(AnimationClip, (DataAsset), (), (),
                       (defaultKeyframesDuration, loopAnimation, keyframes, imagesToKeyframes))
};

// A clip under a name.
struct Animation {
  const Keyframe* TryGetAnimationKeyframe(float _time) const {
    return animationClip ? animationClip->TryGetAnimationKeyframe(_time) : nullptr;
  }

  std::string identifier;
  std::shared_ptr<AnimationClip> animationClip;
  bool loop = false;
  BOOST_DESCRIBE_CLASS(Animation, (), (identifier, animationClip, loop), (), ())
};

}  // namespace Prototypes::Duvodoved::Gameplay
