#pragma once

#include <optional>

#include "game/framework/time/ticked_timers.h"
#include "game/framework/time/timer.h"

namespace Prototypes::Duvodoved::Gameplay {

class UIManager;

// Counts down to the end of each survive-time goal, which is when the next boss comes, and rests at 0 in between.
class NextBossSpawnTimer : public ReversedTimer {
 public:
  explicit NextBossSpawnTimer(Duration _secondsToWait);
};

// The run's three clocks: the timeline's phase timer, the stopwatch of playing time and, in a run that starts on a
// survive-time goal, the countdown to the next boss. The HUD shows the countdown if there is one.
class GameplayTimersController {
 public:
  // The phase timer belongs to the same scene.
  GameplayTimersController(UIManager& _uiManager, PausableTimer& _nextSpawnSettingsChangeTimer);

  // For an arena. The end of a pause does not restart the phase timer or the stopwatch meanwhile.
  void ForcePauseAllTimers();
  // During a pause they go on when that ends.
  void ForceStartAllTimers();

  PausableStopwatch& GetInStageTimer() { return inStageTimer; }
  IPausableTimer* TryGetSpawnNextBossTimer() { return untilNextBossSpawnTimer ? &*untilNextBossSpawnTimer : nullptr; }

 private:
  PausableTimer& nextSpawnSettingsChangeTimer;
  std::optional<NextBossSpawnTimer> untilNextBossSpawnTimer;
  PausableStopwatch inStageTimer{"In stage timer", 0};
};

}  // namespace Prototypes::Duvodoved::Gameplay
