#pragma once

#include "game/framework/animation/tween_holder.h"
#include "game/framework/time/on_complete_timer.h"

namespace engine {
class Image;
class Label;
class SpriteRenderer;
}  // namespace engine

namespace Prototypes {

// Base of the small idle animations that content hangs on an object. One can start by itself whenever it is enabled,
// and stops where it is when it is disabled.
class ObjectAnimationBase : public Component {
 public:
  virtual void PlayAnimation();
  virtual void StopAnimation();

 protected:
  void OnFirstFrame() override;
  void OnEnable() override { TryAutoStartAnimation(); }
  void OnDisable() override;

  TweenHolder animationHolder;
  bool isInitialized = false;

 private:
  void TryAutoStartAnimation();

  bool autoStart = false;
  float autoStartDelay = 0;
  bool isPlaying = false;
  TimerHandle autoStartDelayTimer;
  BOOST_DESCRIBE_CLASS(ObjectAnimationBase, (Component), (), (), (autoStart, autoStartDelay))
};

// Swings its object's scale out from wherever it is and back, without end.
class ObjectScaleAnimation : public ObjectAnimationBase {
 public:
  void PlayAnimation() override;

 private:
  Vec3 scaleOffset{0.1f};
  float scaleAnimationTime = 0.3f;
  Ease scaleAnimationType = Ease::InBack;
  BOOST_DESCRIBE_CLASS(ObjectScaleAnimation, (ObjectAnimationBase), (), (),
                       (scaleOffset, scaleAnimationTime, scaleAnimationType))
};

// Base of those that swing an alpha from `fadeRange.x` to `fadeRange.y`.
class AlphaAnimationBase : public ObjectAnimationBase {
 protected:
  template <class Target>
  void Fade(Ref<Target> _target, bool _loop);

 private:
  Vec2 fadeRange;
  float fadeTime = 0;
  BOOST_DESCRIBE_CLASS(AlphaAnimationBase, (ObjectAnimationBase), (), (), (fadeRange, fadeTime))
};

// For the image on its object.
class ImageFadeAnimation : public AlphaAnimationBase {
 public:
  void PlayAnimation() override;

 private:
  void OnFirstFrame() override;

  Ref<Image> image;
  BOOST_DESCRIBE_CLASS(ImageFadeAnimation, (AlphaAnimationBase), (), (), ())
};

// For the sprite on its object, once or without end. Disabling it gives the sprite its colour back.
class SpriteFadeAnimation : public AlphaAnimationBase {
 public:
  void PlayAnimation() override;

 private:
  void OnFirstFrame() override;
  void OnDisable() override;

  bool loop = false;
  Ref<SpriteRenderer> image;
  Color originalColor;
  BOOST_DESCRIBE_CLASS(SpriteFadeAnimation, (AlphaAnimationBase), (), (), (loop))
};

// For a label.
class TextFadeAnimation : public AlphaAnimationBase {
 public:
  void PlayAnimation() override;

 private:
  Ref<Label> text;
  BOOST_DESCRIBE_CLASS(TextFadeAnimation, (AlphaAnimationBase), (), (), (text))
};

}  // namespace Prototypes
