#pragma once

#include "game/framework/core/updatable_class_base.h"

namespace Prototypes {

// A clock of the run that can be shown, set, and held across the end of a pause.
struct IPausableTimer {
  virtual ~IPausableTimer() = default;
  virtual float GetCurrentTime() const = 0;
  virtual bool IsWorking() const = 0;
  virtual void PrepareForDestruction() = 0;
  virtual void SetUnpauseAllowedState(bool _allowed) = 0;
  virtual void Pause() = 0;
  virtual void Continue() = 0;
  virtual bool IsCompleted() const = 0;
  virtual void SetTime(float _time) = 0;
};

// What the two clocks that count frame by frame have in common. Neither counts before Init.
class TickedTimer : public UpdatableClassBase, public IPausableTimer {
 public:
  float GetCurrentTime() const override { return static_cast<float>(time.Seconds()); }
  void SetTime(float _time) override { time = _time; }

  void Pause() override { isPaused = true; }
  void Continue() override { isPaused = isPaused && !unpauseAllowed; }
  void SetPauseState(bool _pauseState) override { _pauseState ? Pause() : Continue(); }
  void SetUnpauseAllowedState(bool _allowed) override { unpauseAllowed = _allowed; }

  void PrepareForDestruction() override { UpdatableClassBase::PrepareForDestruction(); }
  std::string GetDebugIdentifier() const override { return debugIdentifier; }

 protected:
  TickedTimer(std::string _debugIdentifier, Duration _time)
      : time(_time), debugIdentifier(std::move(_debugIdentifier)) {}

  Duration time;

 private:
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
  void Stop() { updateAllowed = false; }
  void Reset() { time = {}; }

  bool IsWorking() const override { return !isPaused; }
  bool IsCompleted() const override { return time > targetTime; }
  void Update() override;

 private:
  Duration targetTime;
  bool updateAllowed = false;
};

// Counts down. For one frame it may read below zero.
class ReversedTimer : public TickedTimer {
 public:
  ReversedTimer(std::string _debugIdentifier, float _secondsToWait)
      : TickedTimer(std::move(_debugIdentifier), _secondsToWait) {}

  void SetTime(float _newTime) override;
  bool IsWorking() const override { return time.IsPositive(); }
  bool IsCompleted() const override { return !IsWorking(); }
  void Update() override;
};

}  // namespace Prototypes
