#pragma once

#include "game/framework/animation/tween_holder.h"
#include "game/framework/time/on_complete_timer.h"

namespace Prototypes::Duvodoved {

// The pointing hand of the interface's tutorials. It drops onto its target, taps twice, and does so again until it is
// stopped or disabled. It lives on a screen canvas, so its positions are screen positions.
class TutorialHand : public Component {
 public:
  static constexpr float OFFSET_FROM_TARGET_POSITION_Y = 0.1f;  // Of the screen's height.
  static constexpr float CLICK_ANIM_OFFSET_Y = 0.01f;           // Likewise.
  static constexpr float TO_CLICK_POSITION_MOVEMENT_TIME = 0.3f;
  static constexpr float APPEAR_ANIMATION_TIME = 0.3f;
  static constexpr float SCALE_ANIMATION_TIME = 0.3f;
  static constexpr float SCALE_ANIMATION_OFFSET = 1.01f;
  static constexpr float RING_SCALE_ANIM_TIME = 0.3f;
  static constexpr float CLICK_ANIM_TIME = 0.1f;
  static constexpr int CLICK_ANIM_LOOPS_COUNT = 2;

  // At where the target is now, beside its label. It looks again only when the window changes its shape.
  void ClickOnTarget(Transform& _target);
  void StopAnimations();
  // Only the growing and breathing.
  void StopCurrentAnimation() { scaleAnimTweenHolder.StopTween(); }
  Transform& GetHandGraphicsTransform() const { return handGraphics->GetTransform(); }

 protected:
  void OnDisable() override { StopPointing(); }
  // After each round of taps.
  virtual void TryRestartAnimation();
  void StopPointing();

  Ref<Object> allGraphics;

 private:
  void StartAnimations();
  void Breathe();
  void Click();
  void PlayRing(Ref<Object> _ring, TweenHolder& _holder, float _delay);
  void SetAspectRatioChangeDetectionState(bool _detect);
  void AspectRatioChanged();
  Vec3 GetPointAboveTarget(float _shareOfScreenHeight) const;

  Ref<Object> handGraphics;
  Ref<Object> firstClickRing;
  Ref<Object> secondClickRing;
  Ref<Transform> target;
  Vec2 targetPosition{0};
  TweenHolder scaleAnimTweenHolder;
  TweenHolder movementAnimTweenHolder;
  TweenHolder firstRingScaleAnimHolder;
  TweenHolder secondRingScaleAnimHolder;
  TimerHandle restartAnimationTimer;
  bool isDetectingAspectRatio = false;
  BOOST_DESCRIBE_CLASS(TutorialHand, (Component), (), (allGraphics), (handGraphics, firstClickRing, secondClickRing))
};

}  // namespace Prototypes::Duvodoved
