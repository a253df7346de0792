/*
 * Brings the run's clocks to a fresh reading wherever their counting starts or ends.
 */
#include "game/framework/time/ticked_timers.h"

namespace Prototypes {

void PausableStopwatch::Init(const SettingsBase& _settingsBase) {
  // Must come before updateAllowed turns true, or the time spent stopped would be counted too.
  ReadIn();
  updateAllowed = true;
  TickedTimer::Init(_settingsBase);
}

void ReversedTimer::SetDuration(Duration _newTime) {
  TickedTimer::SetDuration(_newTime);
  StartClassUpdate();
}

void ReversedTimer::Update() {
  ReadIn();
  if (isPaused || IsWorking()) return;
  // This starts the updates again, so the stop has to follow it.
  SetDuration({});
  StopClassUpdate();
}

}  // namespace Prototypes
