#include "game/framework/time/timer.h"

namespace Prototypes {

void Timer::SetTargetTime(double _targetTime) {
  pausedTimeAmount = 0;
  targetTime = _targetTime;
  startTime = Time::Now();
}

float Timer::GetTimeLeft() const {
  if (IsCompleted()) return 0;
  return static_cast<float>(isPaused ? pausedTimeAmount : targetTime - Time::Now());
}

float Timer::GetPercentageDone() const {
  if (IsCompleted() || targetTime == startTime) return 1;
  const double reached = isPaused ? targetTime - pausedTimeAmount : Time::Now();
  return static_cast<float>((reached - startTime) / (targetTime - startTime));
}

void Timer::Pause() {
  if (isPaused || IsCompleted()) return;
  pausedTimeAmount = targetTime - Time::Now();
  isPaused = true;
}

void Timer::Continue() {
  if (!std::exchange(isPaused, false)) return;
  targetTime = Time::Now() + std::exchange(pausedTimeAmount, 0);
}

void PausableTimer::SetTargetTime(double _targetTime) {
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
