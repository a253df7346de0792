/*
 * Advances an angle by the scaled frame time and places the object around its start, until the
 * play time is reached.
 */
#include "game/framework/animation/infinity_animation.h"

namespace Prototypes {

void InfinityAnimation::Play(Callback<> _onComplete) {
  onComplete = std::move(_onComplete);
  startPosition = objectTransform->GetLocalPosition();
  animationTime = 0;
  isPlaying = true;
}

void InfinityAnimation::Stop() {
  onComplete = nullptr;
  isPlaying = false;
}

void InfinityAnimation::OnUpdate() {
  if (!isPlaying || isPaused) return;
  animationTime += Time::Delta() * speed;
  // At an angle of pi / 2 the offset is (scale, 0, 0), the tip of one loop; at pi both sines are 0
  // and the path crosses the start.
  objectTransform->SetLocalPosition(startPosition +
                                    scale * Vec3(std::sin(animationTime), 0, std::sin(2 * animationTime) / 2));
  if (animationTime < timeToPlay) return;
  isPlaying = false;
  onComplete();
}

void InfinityAnimation::OnDisable() {
  PausableBase::OnDisable();
  Stop();
}

}  // namespace Prototypes
