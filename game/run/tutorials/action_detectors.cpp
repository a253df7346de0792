/*
 * Polls for an action and its opposite as a small state machine driven by two flags. Update arms
 * the detector, a timer or subclass reports the action, and the opposite sends it back to idle so
 * that the next Update arms it again. Each Init stores its own part of the settings before it
 * calls its base.
 */
#include "game/run/tutorials/action_detectors.h"

namespace Prototypes::Duvodoved {

void ActionDetector::Init(const SettingsBase& _settingsBase) {
  if (const auto* given = ToTypeConverter::TryConvertToType<Settings>(_settingsBase)) settings = *given;
  UpdatableClassBase::Init(_settingsBase);
}

void ActionDetector::Update() {
  if (!isDetectingAction && !isActionDetected) return StartActionDetecting();
  // The opposite is reported even if the action has not been. With a timer of 3 seconds, an
  // opposite after 2 stops it, and the next Update starts a full 3 seconds.
  if (!IsOppositeActionDetected()) return;
  if (isDetectingAction) ForceStopActionDetecting();
  OppositeActionDetected();
}

void ActionDetector::RestartDetector() {
  ForceStopActionDetecting();
  isActionDetected = false;
}

void ActionDetector::ActionDetected() {
  // Both flags change before the callback, so a callback that calls RestartDetector does not have
  // its effect overwritten.
  isDetectingAction = false;
  isActionDetected = true;
  settings.OnActionDetected();
}

void ActionDetector::OppositeActionDetected() {
  isActionDetected = false;
  settings.OnOppositeActionDetected();
}

void TimerActionDetector::Init(const SettingsBase& _settingsBase) {
  if (const auto* given = ToTypeConverter::TryConvertToType<TimerSettings>(_settingsBase)) timerSettings = *given;
  ActionDetector::Init(_settingsBase);
}

void TimerActionDetector::PrepareForDestruction() {
  ActionDetector::PrepareForDestruction();
  // A timer still running holds a callback to this object and must not outlive it.
  ForceStopActionDetecting();
}

void TimerActionDetector::StartActionDetecting() {
  ActionDetector::StartActionDetecting();
  OnCompleteTimerController& timers = OnCompleteTimerController::Instance();
  const Callback<> onTimeOut{this, &TimerActionDetector::ActionDetected};
  actionDetectionTimer = timerSettings.UsePausableTimer
                             ? timers.RunPausableTimer(timerSettings.ActionTargetTime, onTimeOut,
                                                       timerSettings.PausableTimerDebugIdentifier)
                             : timers.RunTimer(timerSettings.ActionTargetTime, onTimeOut);
}

void TimerActionDetector::ForceStopActionDetecting() {
  ActionDetector::ForceStopActionDetecting();
  OnCompleteTimerController::StopTimer(actionDetectionTimer);
}

void StuckInCinematicDetector::Init(const SettingsBase& _settingsBase) {
  if (const auto* given = ToTypeConverter::TryConvertToType<StuckDetectorSettings>(_settingsBase)) {
    stuckDetectorSettings = *given;
    lastCinematicItemIndex = 0;
  }
  TimerActionDetector::Init(_settingsBase);
}

bool StuckInCinematicDetector::IsOppositeActionDetected() {
  // Without a getter the opposite is never seen, so after one report the detector stays quiet
  // until RestartDetector.
  if (!stuckDetectorSettings.GetCurrentCinematicItemIndex) return false;
  const int index = stuckDetectorSettings.GetCurrentCinematicItemIndex();
  // The highest index so far is the mark: after a move from 0 to 2, going back to 1 and again to 2
  // reports nothing, but 3 does.
  if (index <= lastCinematicItemIndex) return false;
  lastCinematicItemIndex = index;
  return true;
}

}  // namespace Prototypes::Duvodoved
