/*
 * Plays the tweens that bring a dialog's character and speech panel in and out. Showing and hiding
 * share one tween holder in each class, and the caller's completion goes to the tween that is
 * started.
 */
#include "game/run/dialogs/dialog_animations.h"

namespace Prototypes::Dialogs {

namespace {

constexpr float MOVE_DELAY = 0.1f;
constexpr float ANIMATION_TIME = 0.3f;

}  // namespace

void DialogCharacterAppearAnimation::PlayShowAnimation(Callback<> _onComplete) {
  characterTransform->GetObject().SetActive(true);
  characterTransform->SetAnchoredPosition(GetOffScreenPosition());
  Move(characterTargetPosition->GetAnchoredPosition(), std::move(_onComplete));
}

void DialogCharacterAppearAnimation::PlayHideAnimation(Callback<> _onComplete) {
  // The object goes off before the completion runs, so a completion that shows the character again
  // is not undone.
  const auto gone = [this, _onComplete] {
    characterTransform->GetObject().SetActive(false);
    _onComplete();
  };
  Move(GetOffScreenPosition(), {this, gone});
}

Vec2 DialogCharacterAppearAnimation::GetOffScreenPosition() const {
  // For a character with its pivot in its middle, on a canvas 1000 wide and itself 200 wide, x is
  // 600. It then spans 500 to 700 and just clears the right edge at 500.
  return {(canvasRect->GetSize().x + characterTransform->GetSize().x) / 2, characterTransform->GetAnchoredPosition().y};
}

void DialogCharacterAppearAnimation::Move(Vec2 _to, Callback<> _onComplete) {
  moveTweenHolder.Replace(Tweens::MoveAnchored(*characterTransform, _to, ANIMATION_TIME))
      .SetDelay(MOVE_DELAY)
      .SetEase(Ease::InOutBack)
      .SetOnComplete(std::move(_onComplete));
}

void DialogPanelAppearAnimation::PlayAppearAnimation(Callback<> _onComplete) {
  panelTransform->GetObject().SetActive(true);
  // The panel grows from nothing, whatever scale the last animation left it with.
  panelTransform->SetLocalScale(Vec3(0));
  scaleTweenHolder.Replace(Tweens::Scale(*panelTransform, Vec3(1), ANIMATION_TIME))
      .SetEase(Ease::OutBack)
      .SetOnComplete(std::move(_onComplete));
}

void DialogPanelAppearAnimation::PlayHideAnimation() {
  scaleTweenHolder.Replace(Tweens::Scale(*panelTransform, Vec3(0), ANIMATION_TIME)).SetEase(Ease::InOutBack);
}

}  // namespace Prototypes::Dialogs
