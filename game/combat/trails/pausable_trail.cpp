/*
 * Freezes a trail by giving it an endless lifetime while paused. On resuming, the lifetime becomes
 * the original plus the length of the pause, and a delayed callback later restores the original.
 */
#include "game/combat/trails/pausable_trail.h"

#include <limits>

#include "engine/render/trail.h"
#include "game/framework/time/wait_and_do.h"

namespace Prototypes::Duvodoved::Gameplay {

void PausableTrail::OnCreate() {
  if (!trailRenderer) trailRenderer = GetComponent<Trail>();
  if (!trailRenderer) return Logger::LogError("Trail renderer not found!", GetObject());
  originalTrailTime = trailRenderer->GetLifetime();
}

void PausableTrail::SetPauseState(bool _pauseState) {
  PausableBase::SetPauseState(_pauseState);
  if (!trailRenderer || std::exchange(isTrailPaused, _pauseState) == _pauseState) return;

  if (isTrailPaused) {
    pauseTime = Time::Now();
    trailRenderer->SetLifetime(std::numeric_limits<float>::infinity());
    // A restore left over from the previous resume would end the endless lifetime during this
    // pause.
    WaitAndDo::StopWaitCoroutine(setOriginalTrailTimeCoroutine);
    return;
  }
  // The longer life is for the points from before the pause, and can end once they are all gone.
  trailRenderer->SetLifetime(originalTrailTime + static_cast<float>((Time::Now() - pauseTime).Seconds()));
  const auto restore = [this] {
    if (trailRenderer) trailRenderer->SetLifetime(originalTrailTime);
  };
  // With a lifetime of 2 and a pause of 5, the trail gets 7 for 2 seconds, then 2 again.
  setOriginalTrailTimeCoroutine = WaitAndDo::Instance().Wait(originalTrailTime, {this, restore});
}

}  // namespace Prototypes::Duvodoved::Gameplay
