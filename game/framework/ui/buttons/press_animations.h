#pragma once

#include <vector>

#include "engine/ui/pointer.h"
#include "game/framework/animation/tween_holder.h"
#include "game/framework/data/direction.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Prototypes {

// Base of the feedback for a press. A press plays nothing while the button, if one is set, is disabled or locked; a
// press that did play is always undone, even if the button has been locked meanwhile.
class PressAnimation : public Component, public PressHandler {
 public:
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;

 private:
  virtual void Play(bool _isPressed) = 0;

  Ref<Button> button;
  bool isPressed = false;
  BOOST_DESCRIBE_CLASS(PressAnimation, (Component), (), (), (button))
};

// Shrinks an object a little while it is pressed. One that is mirrored at creation stays mirrored.
class ClickAnimation : public PressAnimation {
 public:
  float GetClickAnimationTime() const { return clickAnimationTime; }

 private:
  void OnCreate() override;
  void Play(bool _isPressed) override;

  Vec3 clickScaleAnimOffset{0.1f};
  float clickAnimationTime = 0.1f;
  Ref<Object> gameObjectToScale;
  TweenHolder tweenHolder;
  Direction scaleDirection = Direction::Right;
  BOOST_DESCRIBE_CLASS(ClickAnimation, (PressAnimation), (), (),
                       (clickScaleAnimOffset, clickAnimationTime, gameObjectToScale))
};

// Tints images from white to a colour while they are pressed.
class ClickColorAnimation : public PressAnimation {
 private:
  void OnCreate() override;
  void OnDisable() override { tweenHolder.StopTween(); }
  void Play(bool _isPressed) override;

  Color clickColor;
  float animationTime = 0;
  std::vector<Ref<Image>> renderers;
  TweenHolder tweenHolder;
  bool isInitializedSuccessfully = false;
  BOOST_DESCRIBE_CLASS(ClickColorAnimation, (PressAnimation), (), (), (clickColor, animationTime, renderers))
};

// Makes an element hop for as long as it is enabled, to draw the eye.
class JumpingUIAnimation : public Component {
 public:
  void PlayJumpAnimation();
  // A local position, which takes effect at the next start.
  void OverrideInitialPosition(const Vec3& _newInitialPosition) { initialPosition = _newInitialPosition; }

 private:
  void OnCreate() override { initialPosition = GetTransform().GetLocalPosition(); }
  void OnEnable() override { PlayJumpAnimation(); }
  void OnDisable() override { tweenHolder.StopTween(); }

  float jumpHeight = 10;
  float jumpDuration = 0.5f;
  Vec3 initialPosition;
  TweenHolder tweenHolder;
  BOOST_DESCRIBE_CLASS(JumpingUIAnimation, (Component), (), (), (jumpHeight, jumpDuration))
};

}  // namespace Prototypes
