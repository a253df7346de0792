/*
 * Turns presses into short tweens and makes an idle element hop. PressAnimation decides whether a
 * press counts and calls Play with true, then with false on release; the derived classes only
 * animate. Each class keeps its tween in a holder, so a new one replaces the last.
 */
#include "game/framework/ui/buttons/press_animations.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"

namespace Prototypes {

void PressAnimation::OnPointerDown(const PointerEvent&) {
  if (button && !(button->IsEnabled() && button->IsInteractable())) return;
  isPressed = true;
  Play(true);
}

void PressAnimation::OnPointerUp(const PointerEvent&) {
  if (std::exchange(isPressed, false)) Play(false);
}

void ClickAnimation::OnCreate() {
  // An object that pops in from scale 0 is not a mirrored one.
  scaleDirection = GetTransform().GetLocalScale().x < 0 ? Direction::Left : Direction::Right;
}

void ClickAnimation::Play(bool _isPressed) {
  if (!gameObjectToScale) return;
  // Only the sign of x is kept from the authored scale; the resting size is taken to be 1.
  const Vec3 rest(scaleDirection == Direction::Left ? -1 : 1, 1, 1);
  const Vec3 target = _isPressed ? rest - clickScaleAnimOffset : rest;
  tweenHolder.Replace(Tweens::Scale(gameObjectToScale->GetTransform(), target, clickAnimationTime))
      .SetEase(_isPressed ? Ease::InBack : Ease::OutBack);
}

void ClickColorAnimation::OnCreate() {
  for (size_t i = 0; i < renderers.size(); ++i) {
    if (!renderers[i])
      return Logger::LogError(fmt::format("ClickColorAnimation: renderer is not set at index {}", i), GetObject());
  }
  // Reached only when every renderer is set, which lets Play use them without testing each one.
  isInitializedSuccessfully = true;
}

void ClickColorAnimation::Play(bool _isPressed) {
  if (!isInitializedSuccessfully) return;
  const Color target = _isPressed ? clickColor : Color::WHITE;
  // Jumps to the opposite end first, so a quick release still fades from the full click colour.
  for (const Ref<Image>& image : renderers) image->SetColor(_isPressed ? Color::WHITE : clickColor);
  // Each step starts from the colour reached so far, so most of the change comes early.
  tweenHolder.Replace(Tweens::Value(this, 0, 1, animationTime, [this, target](float _progress) {
    for (const Ref<Image>& image : renderers) image->SetColor(Lerp(image->GetColor(), target, _progress));
  }));
}

void JumpingUIAnimation::PlayJumpAnimation() {
  // A hop that was cut short leaves the element in mid-air, so it goes back to its start before
  // the next one.
  GetTransform().SetLocalPosition(initialPosition);
  tweenHolder.Replace(Tweens::MoveLocal(GetTransform(), Axis::Y, initialPosition.y + jumpHeight, jumpDuration))
      .SetEase(Ease::OutQuad)
      .SetPingPong();
}

}  // namespace Prototypes
