/*
 * Keeps a countdown as a fixed target on the game clock, so nothing has to tick: a query compares
 * the target with the present. Pausing stores what is left, and continuing builds a new target
 * from it.
 */
#include "game/framework/time/timer.h"

namespace Prototypes {

void Timer::SetTargetTime(Duration _targetTime) {
  pausedTimeAmount = {};
  targetTime = _targetTime;
  startTime = Time::Now();
}

Duration Timer::GetRemainingTime() const {
  if (IsCompleted()) return {};
  return isPaused ? pausedTimeAmount : targetTime - Time::Now();
}

float Timer::GetPercentageDone() const {
  // A paused timer does not count as completed, so an empty span can get this far, and the
  // division below needs it caught.
  if (IsCompleted() || targetTime == startTime) return 1;
  const Duration reached = isPaused ? targetTime - pausedTimeAmount : Time::Now();
  return static_cast<float>(Fraction(reached - startTime, targetTime - startTime));
}

void Timer::Pause() {
  if (isPaused || IsCompleted()) return;
  pausedTimeAmount = targetTime - Time::Now();
  isPaused = true;
}

void Timer::Continue() {
  if (!std::exchange(isPaused, false)) return;
  // Paused at 4 with a target of 10, it keeps 6; continued at 20, it completes at 26.
  targetTime = Time::Now() + std::exchange(pausedTimeAmount, {});
}

void PausableTimer::SetTargetTime(Duration _targetTime) {
  Timer::SetTargetTime(_targetTime);
  TryAddToPauser();
}

void PausableTimer::SetPauseState(bool _pauseState) {
  if (_pauseState) {
    Pause();
  } else if (unpauseAllowed) {
    Continue();
  }
}

PausableTimer& PausableTimer::SetDebugIdentifier(std::string _debugIdentifier) {
  debugIdentifier = std::move(_debugIdentifier);
  return *this;
}

}  // namespace Prototypes
