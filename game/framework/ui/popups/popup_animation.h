#pragma once

#include "game/framework/animation/tween_holder.h"

namespace engine {
class CanvasGroup;
}

namespace Prototypes {

// How a popup comes and goes. Starting one direction cancels the other, whose completion then never runs.
class PopupAnimation : public Component {
 public:
  virtual void Show(Callback<> _onComplete) = 0;
  virtual void Hide(Callback<> _onComplete) = 0;
  virtual void ForceStop() = 0;
  virtual float GetAnimationsMaxTime() const = 0;

 private:
  BOOST_DESCRIBE_CLASS(PopupAnimation, (Component), (), (), ())
};

// Scales, fades, or does both. With neither switched on it never completes.
class ShowHidePopupAnimation : public PopupAnimation {
 public:
  void Show(Callback<> _onComplete) override { Play(AnimationType::Show, std::move(_onComplete)); }
  void Hide(Callback<> _onComplete) override { Play(AnimationType::Hide, std::move(_onComplete)); }
  void ForceStop() override;
  float GetAnimationsMaxTime() const override;

  Ref<Object> GetGraphic() const { return graphic; }
  bool IsGraphicShown() const { return graphic && graphic->IsActiveInHierarchy(); }
  // Every popup frame of the scenes, shown or not, in the order of creation.
  static const std::vector<Ref<ShowHidePopupAnimation>>& GetAll() { return all; }

 private:
  enum class AnimationType { Show, Hide };

  void OnCreate() override { all.emplace_back(this); }
  void OnDestroy() override;

  void Play(AnimationType _animationType, Callback<> _onComplete);
  void PlayScaleAnimation(AnimationType _animationType);
  void PlayAlphaAnimation(float _start, float _target);

  bool useScaleAnimation = false;
  Ref<Object> graphic;
  float scaleAnimationTime = 0.3f;
  Ease scaleShowEase = Ease::InOutBack;
  Ease scaleHideEase = Ease::InBack;
  bool useAlphaAnimation = false;
  Ref<CanvasGroup> canvasGroup;
  float alphaAnimationTime = 0.3f;
  TweenHolder scaleAnimationTweenHolder;
  TweenHolder alphaAnimationTweenHolder;
  static inline std::vector<Ref<ShowHidePopupAnimation>> all;
  BOOST_DESCRIBE_CLASS(ShowHidePopupAnimation, (PopupAnimation), (), (),
                       (useScaleAnimation, graphic, scaleAnimationTime, scaleShowEase, scaleHideEase, useAlphaAnimation,
                        canvasGroup, alphaAnimationTime))
};

}  // namespace Prototypes
