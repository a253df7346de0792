/*
 * Suspends the event sounds when the ad service goes from enabled to showing an ad, and wakes them
 * on the way back. Its object is kept across scenes, so it goes on listening after a scene change.
 */
#include "game/framework/audio/ad_audio_suspension.h"

#include "engine/audio/audio_events.h"
#include "sdk/core/ads/ad_services.h"

namespace Prototypes {

using sdk::AdServices;

void WwiseAdServicesFix::CreateAtLoad() { Object::Create("WWISE Ad Services fix").AddComponent<WwiseAdServicesFix>(); }

void WwiseAdServicesFix::OnCreate() {
  AdServices::OnStateChange.Add(this, &WwiseAdServicesFix::StateChange);
  GetObject().KeepAcrossScenes();
}

void WwiseAdServicesFix::StateChange(int _state) {
  // Only a direct step between the two states counts; any other change is merely remembered.
  if (lastState == AdServices::STATE_SHOWING_AD && _state == AdServices::STATE_ENABLED) AudioEvents::Wake();
  if (lastState == AdServices::STATE_ENABLED && _state == AdServices::STATE_SHOWING_AD) AudioEvents::Suspend();
  lastState = _state;
}

void WwiseAdServicesFix::OnApplicationFocus(bool _focused) {
  if (!_focused || AdServices::state() != AdServices::STATE_SHOWING_AD) return;
  // Suspended now and once more at the end of the frame, which also covers a wake that comes in
  // between.
  AudioEvents::Suspend();
  StartRoutine(SuspendAgainAtEndOfFrame());
}

Routine WwiseAdServicesFix::SuspendAgainAtEndOfFrame() {
  co_await Wait::EndOfFrame();
  // If the ad ended in this very frame, nothing would ever wake the sound again.
  if (AdServices::state() == AdServices::STATE_SHOWING_AD) AudioEvents::Suspend();
}

}  // namespace Prototypes
