/*
 * Drives a fade from the update loop: starting it stores the callback and clears the timer, and
 * later frames repaint the trail until the duration is used up. The gradient saved at creation is
 * the base for each step, so fading doesn't compound and the colours can be reset.
 */
#include "game/combat/trails/trail_fade_out.h"

#include "engine/render/trail.h"

namespace Prototypes::Duvodoved::Gameplay {

void TrailFadeOut::StartFadeAnimation(float _animationTime, Callback<> _onComplete) {
  fadeDuration = _animationTime;
  StartFadeAnimation(std::move(_onComplete));
}

void TrailFadeOut::StartFadeAnimation(Callback<> _onComplete) {
  if (std::exchange(isPlaying, true)) return Logger::LogError("Trail fade out animation alredy playing", GetObject());
  onComplete = std::move(_onComplete);
  fadeTimer = 0;
}

void TrailFadeOut::ResetTrailColors() {
  if (trailRenderer) trailRenderer->SetGradient(originalGradient);
}

void TrailFadeOut::AnimationCompleted() {
  isPlaying = false;
  onComplete();
}

// Not on the first frame: a new projectile resets its colours when it is shot, which comes before that.
void TrailFadeOut::OnCreate() {
  if (!trailRenderer) return Logger::LogError("Trail renderer not found!", GetObject());
  originalGradient = trailRenderer->GetGradient();
}

void TrailFadeOut::OnUpdate() {
  if (!isPlaying) return;
  // Tested before the step, so a zero duration completes without dividing. With a duration of 1
  // and steps of 0.4, the shares are 0.6, 0.2 and a clamped 0, and the fourth frame calls back.
  if (fadeTimer >= fadeDuration) return AnimationCompleted();
  fadeTimer += Time::Step();
  if (trailRenderer)
    trailRenderer->SetGradient(
        originalGradient.Faded(Clamp01(static_cast<float>(1 - Fraction(fadeTimer, fadeDuration)))));
}

}  // namespace Prototypes::Duvodoved::Gameplay
