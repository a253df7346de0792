#pragma once

#include <string>

#include "game/framework/effects/to_target_mover.h"
#include "game/framework/time/on_complete_timer.h"

namespace Prototypes::Duvodoved::Gameplay {

class GridMovableBase;

// Carries an enemy that is in the air or under the ground after the player, until it is there or its time is up. The
// enemy's own movement is switched off, which also takes it off the grid and so out of the weapons' reach.
class PlayerPursuit : public Tracked {
 public:
  ~PlayerPursuit() override { OnCompleteTimerController::StopTimer(movementEndTimer); }

  // The speed is in units a second.
  void Start(GridMovableBase& _movement, float _speed, float _maxSeconds, std::string _debugIdentifier,
             Callback<> _onEnd);
  // Without the callback. Switching the movement on again is the caller's job.
  void Stop();

 private:
  void End();

  ToTargetMover toTargetMover;
  TimerHandle movementEndTimer;
  Callback<> onEnd;
};

}  // namespace Prototypes::Duvodoved::Gameplay
