/*
 * Shrinks the object and lets it return, 0.1 seconds each way by default. Starting again midway
 * would squeeze an already squeezed scale.
 */
#include "sdk/core/ui/press_animation.h"

#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

namespace sdk {

void PressAnimation::Play() {
  if (IsPlaying()) return;
  const engine::Vec3 pressed = GetTransform().GetLocalScale() * pressedScale;
  tween = engine::Tweens::Scale(GetTransform(), pressed, seconds / 2).SetEase(engine::Ease::OutQuad).SetPingPong(1);
}

}  // namespace sdk
