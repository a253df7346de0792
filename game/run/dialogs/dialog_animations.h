#pragma once

#include "game/framework/animation/tween_holder.h"

namespace Prototypes::Dialogs {

// Slides a dialog's character in from beyond the right edge, and out again.
class DialogCharacterAppearAnimation : public Component {
 public:
  void PlayShowAnimation(Callback<> _onComplete);
  void PlayHideAnimation(Callback<> _onComplete);

 private:
  Vec2 GetOffScreenPosition() const;
  void Move(Vec2 _to, Callback<> _onComplete);

  Ref<UiTransform> canvasRect;
  Ref<UiTransform> characterTransform;  // Anchored in the middle of the canvas's width.
  Ref<UiTransform> characterTargetPosition;
  TweenHolder moveTweenHolder;
  BOOST_DESCRIBE_CLASS(DialogCharacterAppearAnimation, (Component), (), (),
                       (canvasRect, characterTransform, characterTargetPosition))
};

// Grows a dialog's speech panel, and shrinks it away.
class DialogPanelAppearAnimation : public Component {
 public:
  void PlayAppearAnimation(Callback<> _onComplete);
  void PlayHideAnimation();

 private:
  Ref<Transform> panelTransform;
  TweenHolder scaleTweenHolder;
  BOOST_DESCRIBE_CLASS(DialogPanelAppearAnimation, (Component), (), (), (panelTransform))
};

}  // namespace Prototypes::Dialogs
