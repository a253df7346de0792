#pragma once

#include "game/framework/core/updatable_class_base.h"

namespace Prototypes {

// A clock of the run that can be shown, set, and held across the end of a pause.
struct IPausableTimer {
  virtual ~IPausableTimer() = default;
  virtual float GetCurrentTime() const = 0;
  // The same, exact, for comparing with a stated length.
  virtual Duration GetCurrentDuration() const = 0;
  virtual bool IsWorking() const = 0;
  virtual void PrepareForDestruction() = 0;
  virtual void SetUnpauseAllowedState(bool _allowed) = 0;
  virtual void Pause() = 0;
  virtual void Continue() = 0;
  virtual bool IsCompleted() const = 0;
  virtual void SetTime(float _time) = 0;
};

// What the two clocks of the run have in common. Neither counts before Init. They read the game clock rather than add
// up frames, so that they read the same in every part of a frame, and a length counts from the frame in which it is
// set, whichever part of that frame sets it. The updater's step in the late update only brings a countdown to rest, and
// keeps the last reading should the updater go.
class TickedTimer : public UpdatableClassBase, public IPausableTimer {
 public:
  float GetCurrentTime() const override { return static_cast<float>(GetCurrentDuration().Seconds()); }
  Duration GetCurrentDuration() const override { return time + Counted(); }
  void SetTime(float _time) override { SetDuration(_time); }
  virtual void SetDuration(Duration _time) {
    time = _time;
    since = Time::Now();
  }
  void Init(const SettingsBase& _settingsBase = {}) override {
    ReadIn();
    UpdatableClassBase::Init(_settingsBase);
  }

  void Pause() override {
    ReadIn();
    isPaused = true;
  }
  void Continue() override {
    ReadIn();
    isPaused = isPaused && !unpauseAllowed;
  }
  void SetPauseState(bool _pauseState) override { _pauseState ? Pause() : Continue(); }
  void SetUnpauseAllowedState(bool _allowed) override { unpauseAllowed = _allowed; }

  void PrepareForDestruction() override {
    ReadIn();
    UpdatableClassBase::PrepareForDestruction();
  }
  std::string GetDebugIdentifier() const override { return debugIdentifier; }

 protected:
  TickedTimer(std::string _debugIdentifier, Duration _time)
      : time(_time), debugIdentifier(std::move(_debugIdentifier)) {}

  // Whether the game clock moves it now; 1 counts up and -1 down.
  virtual int Direction() const = 0;
  // Before anything that changes Direction: the reading becomes `time`, and counting starts again from now.
  void ReadIn() {
    time = GetCurrentDuration();
    since = Time::Now();
  }

 private:
  Duration Counted() const { return (Time::Now() - since) * Direction(); }

  Duration time;   // The reading at `since`.
  Duration since;  // On the game clock.
  std::string debugIdentifier;
  bool unpauseAllowed = true;
};

// Counts up, and is completed once it is strictly past its target.
class PausableStopwatch : public TickedTimer {
 public:
  PausableStopwatch(std::string _debugIdentifier, float _targetTime)
      : TickedTimer(std::move(_debugIdentifier), 0), targetTime(_targetTime) {}

  // Also resumes after Stop.
  void Init(const SettingsBase& _settingsBase = {}) override;
  void Stop() {
    ReadIn();
    updateAllowed = false;
  }
  void Reset() { SetDuration({}); }

  bool IsWorking() const override { return !isPaused; }
  bool IsCompleted() const override { return GetCurrentDuration() > targetTime; }
  void Update() override { ReadIn(); }

 private:
  int Direction() const override { return IsUpdating() && updateAllowed && !isPaused ? 1 : 0; }

  Duration targetTime;
  bool updateAllowed = false;
};

// Counts down, and rests at zero from the late update in which it gets there. Until then it may read below zero.
class ReversedTimer : public TickedTimer {
 public:
  ReversedTimer(std::string _debugIdentifier, Duration _secondsToWait)
      : TickedTimer(std::move(_debugIdentifier), _secondsToWait) {}

  // Also starts it counting again.
  void SetDuration(Duration _newTime) override;
  bool IsWorking() const override { return GetCurrentDuration().IsPositive(); }
  bool IsCompleted() const override { return !IsWorking(); }
  void Update() override;

 private:
  int Direction() const override { return IsUpdating() && !isPaused ? -1 : 0; }
};

}  // namespace Prototypes
