#include "game/framework/time/ticked_timers.h"

namespace Prototypes {

void PausableStopwatch::Init(const SettingsBase& _settingsBase) {
  updateAllowed = true;
  TickedTimer::Init(_settingsBase);
}

void PausableStopwatch::Update() {
  if (!isPaused && updateAllowed) time += Time::Step();
}

void ReversedTimer::SetTime(float _newTime) {
  time = _newTime;
  StartClassUpdate();
}

void ReversedTimer::Update() {
  if (isPaused) return;
  if (time.IsPositive()) {
    time -= Time::Step();
  } else {
    time = {};
    StopClassUpdate();
  }
}

}  // namespace Prototypes
