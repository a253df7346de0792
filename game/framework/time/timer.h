#pragma once

#include <string>

#include "game/framework/core/pauser.h"

namespace Prototypes {

// A moment on the game clock to wait for. A new one counts as completed. It knows nothing of the game's pause; its
// owner pauses it, or uses a PausableTimer.
class Timer {
 public:
  virtual ~Timer() = default;

  // Neither of these ends a pause: a paused timer that is armed again completes as soon as it continues.
  virtual void SetTargetTime(Duration _targetTime);
  void WaitFor(Duration _time) { Timer::SetTargetTime(Time::Now() + _time); }

  bool IsCompleted() const { return Time::Now() >= targetTime && !isPaused; }
  Duration GetTargetTime() const { return targetTime; }
  float GetTimeLeft() const { return static_cast<float>(GetRemainingTime().Seconds()); }
  // The same, exact.
  Duration GetRemainingTime() const;
  float GetTimeToWait() const { return GetTimeLeft(); }
  // From 0 to 1.
  float GetPercentageDone() const;

  // A completed timer cannot be paused.
  void Pause();
  virtual void Continue();

  // Back to the state of a new one.
  void Reset() { *this = Timer(); }

 private:
  Duration startTime;
  Duration targetTime;
  Duration pausedTimeAmount;
  bool isPaused = false;
};

// A timer that follows the game's pause from its first SetTargetTime on. WaitFor does not register it.
class PausableTimer : public Timer, public IPausable {
 public:
  PausableTimer() = default;
  explicit PausableTimer(std::string _debugIdentifier) : debugIdentifier(std::move(_debugIdentifier)) {}

  void SetTargetTime(Duration _targetTime) override;

  void TryAddToPauser() { SetPauseDetectionState(true); }
  void TryRemoveFromPauser() { SetPauseDetectionState(false); }
  void PrepareForDestruction() { TryRemoveFromPauser(); }

  void SetPauseState(bool _pauseState) override;
  // Allowing it again resumes nothing until the pause next changes.
  void SetUnpauseAllowedState(bool _allowed) { unpauseAllowed = _allowed; }

  PausableTimer& SetDebugIdentifier(std::string _debugIdentifier);
  std::string GetPausableDebugIdentifier() const override { return debugIdentifier; }

 private:
  std::string debugIdentifier;
  bool unpauseAllowed = true;
};

}  // namespace Prototypes
