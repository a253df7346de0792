#pragma once

#include <memory>
#include <string_view>

#include "game/framework/core/pauser.h"
#include "game/run/animation/animation_clip.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

namespace Prototypes::Duvodoved::Gameplay {

// What an animator is playing and how far it has come. Each animator has one, which every play reuses.
class PlayingAnimation {
 public:
  const std::shared_ptr<AnimationClip>& GetAnimation() const { return animation; }
  float GetAnimationTime() const { return animationTime; }

  PlayingAnimation& Reset();
  PlayingAnimation& SetAnimation(std::shared_ptr<AnimationClip> _animation);
  PlayingAnimation& SetAnimationTime(float _time);
  // Called when a clip that does not loop has run out.
  PlayingAnimation& AddOnAnimationCompleted(Callback<PlayingAnimation&> _callback);

 private:
  friend class CustomAnimator;

  std::shared_ptr<AnimationClip> animation;
  float animationTime = 0;
  Event<PlayingAnimation&> onAnimationCompleted;
};

// Plays one clip at a time on a sprite renderer or an interface image, and stands still during the game's pause.
class CustomAnimator : public PausableBase {
 public:
  // The picture changes on the next frame.
  PlayingAnimation& PlayAnimation(std::shared_ptr<AnimationClip> _clip);
  bool IsAnimationPlaying() const { return isAnimationPlaying; }

  bool IsCurrentKeyframe(const Keyframe& _keyframe) const { return currentKeyframe == &_keyframe; }
  void TryUpdateKeyframe(const Keyframe& _keyframe);

  Event<const KeyframeEventData&> OnEventDetected;

 protected:
  void OnUpdate() override;
  virtual void EventDetected(const KeyframeEventData& _eventData) { OnEventDetected.Raise(_eventData); }

  // Logs the miss and gives an empty handle; whatever is playing goes on.
  PlayingAnimation& ReportMissingAnimation(std::string_view _key);

  bool useSpriteRenderer = true;
  Ref<SpriteRenderer> spriteRenderer;
  bool useImageRenderer = false;
  Ref<Image> imageRenderer;

 private:
  PlayingAnimation playingAnimation;
  PlayingAnimation missingAnimation;
  const Keyframe* currentKeyframe = nullptr;  // Only ever compared.
  bool isAnimationPlaying = false;
  BOOST_DESCRIBE_CLASS(CustomAnimator, (PausableBase), (),
                       (useSpriteRenderer, spriteRenderer, useImageRenderer, imageRenderer), ())
};

}  // namespace Prototypes::Duvodoved::Gameplay
