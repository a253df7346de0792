/*
 * Keeps Pause and Continue paired across state changes: a state left during a pause is continued
 * before it exits, and one entered during a pause is paused after its OnEnter, while OnUpdate
 * holds back transitions.
 */
#include "game/combat/ai/gameplay_state_machine.h"

namespace Prototypes::Duvodoved::Gameplay {

void GameplayStateMachine::StopStateMachine() {
  SetEnabled(false);
  ExitCurrentState();
}

void GameplayStateMachine::SetPauseState(bool _pauseState) {
  isGamePaused = _pauseState;
  if (const Ref<State> state = GetCurrentState()) isGamePaused ? state->Pause() : state->Continue();
}

void GameplayStateMachine::ExitCurrentState() {
  if (isGamePaused && GetCurrentState()) GetCurrentState()->Continue();
  StateMachine::ExitCurrentState();
}

void GameplayStateMachine::SetCurrentState(State& _state) {
  StateMachine::SetCurrentState(_state);
  // Pausing after OnEnter lets the pause reach whatever the state has just started.
  if (isGamePaused) _state.Pause();
}

void GameplayStateMachine::OnEnable() {
  // Joining pauses a newcomer when the game is paused.
  if (!Pauser::Instance().IsGamePaused()) SetPauseState(false);
  SetPauseDetectionState(true);
}

void GameplayStateMachine::OnDisable() { SetPauseDetectionState(false); }

void GameplayStateMachine::OnUpdate() {
  if (!isGamePaused) StateMachine::OnUpdate();
}

}  // namespace Prototypes::Duvodoved::Gameplay
