/*
 * Starts and stops a villager's breathing, and each start first puts the picture back to its
 * resting scale.
 */
#include "game/meta/kingdom/houses/kingdom_villager.h"

#include "game/framework/time/on_complete_timer.h"
#include "game/framework/ui/buttons/press_animations.h"

namespace Prototypes::Kingdom {

void VillagerIdleAnimation::OnEnable() {
  if (autoStart) StartAnimation();
}

void VillagerIdleAnimation::StartAnimation() {
  Transform& picture = GetTransform();
  // Recorded on the first start only: a later one may find the picture in the middle of a breath,
  // and that scale would become the new resting size.
  if (!std::exchange(isAnimationPlayed, true)) originalScale = picture.GetLocalScale();
  picture.SetLocalScale(originalScale);
  // One way takes half the time, so 2 seconds give 1 out and 1 back.
  idleAnimHolder.Replace(Tweens::Scale(picture, originalScale + scaleAnimationOffset, scaleAnimationTime / 2))
      .SetEase(Ease::InOutQuad)
      .SetPingPong()
      .SetDelay(Random::Range(delayRange.x, delayRange.y));
}

void KingdomVillager::SetIdleAnimationState(bool _playing) {
  _playing ? idleAnimation->StartAnimation() : idleAnimation->StopAnimation();
}

void KingdomVillager::OnPointerUp(const PointerEvent&) {
  // The breathing waits for as long as the click animation lasts.
  OnCompleteTimerController::Instance().RunTimer(clickAnimation->GetClickAnimationTime(),
                                                 {this, &KingdomVillager::StartIdleAnimation});
}

}  // namespace Prototypes::Kingdom
