#pragma once

#include "game/framework/core/singleton.h"
#include "game/framework/time/timer.h"

namespace Prototypes {

// Gives short vibrations, and drops a request that comes too soon after the last.
class VibrationController {
 public:
  static constexpr double VIBRATION_INTERVAL = 0.3;

  static void InitHaptics();
  void TryVibrate();

 private:
  Timer timer;
};

// Knows whether the game is in the background, and tells whoever listens when that changes.
class ApplicationManager : public Singleton<ApplicationManager> {
 public:
  bool IsApplicationPaused() const { return isApplicationPaused; }
  void TryVibrate() { vibration.TryVibrate(); }

  // True on the way to the background.
  Event<bool> OnApplicationPaused;

 private:
  void OnApplicationPause(bool _paused) override;

  VibrationController vibration;
  bool isApplicationPaused = false;
  BOOST_DESCRIBE_CLASS(ApplicationManager, (Singleton), (), (), ())
};

}  // namespace Prototypes
