#include "game/run/tutorials/tutorial_hand.h"

#include "engine/core/viewport.h"
#include "engine/scene/ui_transform.h"
#include "game/framework/shell/game_manager.h"
#include "game/framework/ui/sizing/aspect_ratio_change_detector.h"

namespace Prototypes::Duvodoved {

namespace {

constexpr float TAP_INTERVAL = TutorialHand::CLICK_ANIM_TIME * TutorialHand::CLICK_ANIM_LOOPS_COUNT;
// How far the hand reaches from its fingertip, in reference pixels.
constexpr float HAND_DEPTH = 190;
// How far into a target the fingertip goes, as a share of the target's height: little enough that the hand keeps a
// button's label clear even at the top of a tap.
constexpr float TIP_DEPTH_SHARE = 0.08f;

struct Pointing {
  Vec2 tip;
  bool fromAbove = false;
};

// An interface target is pointed at from below, its foot, or from above where there is no room below; a target in the
// world at its pivot.
Pointing PointAt(Transform& _target) {
  const UiTransform* ui = _target.AsUi();
  if (!ui) return {Vec2(_target.GetPosition())};
  const Rect box = ui->GetWorldRect();
  const float depth = box.size.y * TIP_DEPTH_SHARE;
  if (box.min.y + depth - HAND_DEPTH >= 0) return {{box.Center().x, box.min.y + depth}};
  return {{box.Center().x, box.Max().y - depth}, true};
}

}  // namespace

void TutorialHand::ClickOnTarget(Transform& _target) {
  target = _target;
  const Pointing pointing = PointAt(_target);
  targetPosition = pointing.tip;
  // Turned upside down, the hand hangs above its fingertip.
  Vec3 scale = GetTransform().GetLocalScale();
  scale.y = std::copysign(scale.y, pointing.fromAbove ? -1.0f : 1.0f);
  GetTransform().SetLocalScale(scale);
  StartAnimations();
  SetAspectRatioChangeDetectionState(true);
}

void TutorialHand::StopAnimations() {
  scaleAnimTweenHolder.StopTween();
  movementAnimTweenHolder.StopTween();
  firstRingScaleAnimHolder.StopTween();
  secondRingScaleAnimHolder.StopTween();
  OnCompleteTimerController::StopTimer(restartAnimationTimer);
}

void TutorialHand::StopPointing() {
  target = nullptr;
  StopAnimations();
  SetAspectRatioChangeDetectionState(false);
}

void TutorialHand::TryRestartAnimation() {
  const Ref<GameManager> game = GameManager::Instance();
  if (!game || !game->IsSceneChangeInProgress()) StartAnimations();
}

void TutorialHand::StartAnimations() {
  StopAnimations();
  firstClickRing->SetActive(false);
  secondClickRing->SetActive(false);

  GetTransform().SetPosition(GetPointAboveTarget(OFFSET_FROM_TARGET_POSITION_Y));
  movementAnimTweenHolder.Replace(Tweens::Move(GetTransform(), GetPointAboveTarget(0), TO_CLICK_POSITION_MOVEMENT_TIME))
      .SetOnComplete({this, &TutorialHand::Click});

  GetHandGraphicsTransform().SetLocalPosition(Vec3(0));
  GetHandGraphicsTransform().SetLocalScale(Vec3(0));
  scaleAnimTweenHolder.Replace(Tweens::Scale(GetHandGraphicsTransform(), Vec3(1), APPEAR_ANIMATION_TIME))
      .SetEase(Ease::OutBack)
      .SetOnComplete({this, &TutorialHand::Breathe});
}

void TutorialHand::Breathe() {
  scaleAnimTweenHolder
      .Replace(Tweens::Scale(GetHandGraphicsTransform(), Vec3(SCALE_ANIMATION_OFFSET), SCALE_ANIMATION_TIME))
      .SetPingPong();
}

void TutorialHand::Click() {
  const auto restartSoon = [this] {
    restartAnimationTimer =
        OnCompleteTimerController::Instance().RunTimer(TAP_INTERVAL, {this, &TutorialHand::TryRestartAnimation});
  };
  Transform& hand = GetHandGraphicsTransform();
  movementAnimTweenHolder.Replace(Tweens::Move(hand, GetPointAboveTarget(CLICK_ANIM_OFFSET_Y), CLICK_ANIM_TIME))
      .SetPingPong(CLICK_ANIM_LOOPS_COUNT)
      .SetOnComplete({this, restartSoon});
  PlayRing(firstClickRing, firstRingScaleAnimHolder, 0);
  PlayRing(secondClickRing, secondRingScaleAnimHolder, TAP_INTERVAL);
}

void TutorialHand::PlayRing(Ref<Object> _ring, TweenHolder& _holder, float _delay) {
  _ring->SetActive(true);
  _ring->GetTransform().SetLocalScale(Vec3(0));
  _holder.Replace(Tweens::Scale(_ring->GetTransform(), Vec3(1), RING_SCALE_ANIM_TIME))
      .SetDelay(_delay)
      .SetOnComplete({this, [_ring] { _ring->SetActive(false); }});
}

void TutorialHand::SetAspectRatioChangeDetectionState(bool _detect) {
  if (std::exchange(isDetectingAspectRatio, _detect) == _detect) return;
  if (_detect) {
    AspectRatioChangeDetector::AddListener({this, &TutorialHand::AspectRatioChanged});
  } else {
    AspectRatioChangeDetector::RemoveListener(this);
  }
}

void TutorialHand::AspectRatioChanged() {
  // The target has its new place only after this frame's layout.
  const auto pointAgain = [this] {
    if (target) ClickOnTarget(*target);
  };
  OnCompleteTimerController::Instance().RunTimer(0, {this, pointAgain});
}

Vec3 TutorialHand::GetPointAboveTarget(float _shareOfScreenHeight) const {
  return {targetPosition.x, targetPosition.y + Viewport::GetSize().y * _shareOfScreenHeight, 0};
}

}  // namespace Prototypes::Duvodoved
