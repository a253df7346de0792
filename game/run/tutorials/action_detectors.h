#pragma once

#include <functional>
#include <string>

#include "game/framework/core/updatable_class_base.h"
#include "game/framework/time/on_complete_timer.h"

namespace Prototypes::Duvodoved {

// Watches for something on a tutorial's behalf, also during a pause. Once it has reported its action it stays quiet
// until it has seen the opposite, and then starts over.
class ActionDetector : public UpdatableClassBase {
 public:
  struct Settings : SettingsBase {
    Callback<> OnActionDetected;
    Callback<> OnOppositeActionDetected;
  };

  void Init(const SettingsBase& _settingsBase) override;
  void Update() override;
  void RestartDetector();

 protected:
  virtual void StartActionDetecting() { isDetectingAction = true; }
  virtual void ForceStopActionDetecting() { isDetectingAction = false; }
  virtual void ActionDetected();
  virtual bool IsOppositeActionDetected() = 0;
  virtual void OppositeActionDetected();

 private:
  Settings settings;
  bool isDetectingAction = false;
  bool isActionDetected = false;
};

// Its action is that the opposite has not happened for a while.
class TimerActionDetector : public ActionDetector {
 public:
  struct TimerSettings : Settings {
    float ActionTargetTime = 0;  // Seconds.
    bool UsePausableTimer = false;
    std::string PausableTimerDebugIdentifier;
  };

  void Init(const SettingsBase& _settingsBase) override;
  void PrepareForDestruction() override;

 private:
  void StartActionDetecting() override;
  void ForceStopActionDetecting() override;

  TimerSettings timerSettings;
  TimerHandle actionDetectionTimer;
};

// Notices a player who does not move a slide show on. Going back does not count as moving on.
class StuckInCinematicDetector : public TimerActionDetector {
 public:
  struct StuckDetectorSettings : TimerSettings {
    std::function<int()> GetCurrentCinematicItemIndex;
  };

  void Init(const SettingsBase& _settingsBase) override;
  std::string GetDebugIdentifier() const override { return "Stuck in cinematic detector"; }

 private:
  bool IsOppositeActionDetected() override;

  StuckDetectorSettings stuckDetectorSettings;
  int lastCinematicItemIndex = 0;
};

}  // namespace Prototypes::Duvodoved
