/*
 * Moves an enemy towards the player with two possible ends, arrival and a timer. Both call End,
 * and whichever comes first stops the other, so onEnd runs once for each Start.
 */
#include "game/combat/ai/boss_states/player_pursuit.h"

#include "game/combat/battlefield.h"
#include "game/combat/grid/grid_movable_base.h"

namespace Prototypes::Duvodoved::Gameplay {

// For a player standing 20 units away, speed 10 and a limit of 3 s end on arrival after about 2 s;
// at 50 units the timer ends it first.
void PlayerPursuit::Start(GridMovableBase& _movement, float _speed, float _maxSeconds, std::string _debugIdentifier,
                          Callback<> _onEnd) {
  onEnd = std::move(_onEnd);
  _movement.SetEnabled(false);
  movementEndTimer = OnCompleteTimerController::Instance().RunPausableTimer(_maxSeconds, {this, &PlayerPursuit::End},
                                                                            std::move(_debugIdentifier));
  toTargetMover.Init(ToTargetMover::Settings(_movement.GetMovableTransform(), _speed));
  toTargetMover.StartMovement(Battlefield::GetPlayerTransform(), {this, &PlayerPursuit::End});
}

void PlayerPursuit::Stop() {
  OnCompleteTimerController::StopTimer(movementEndTimer);
  toTargetMover.StopMovement();
}

void PlayerPursuit::End() {
  Stop();
  onEnd();
}

}  // namespace Prototypes::Duvodoved::Gameplay
