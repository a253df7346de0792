/*
 * Keeps a set of named pause sources and passes the changes between none and some on to the shared
 * Pauser and to listeners. The component below asks for the pause popup when the application comes
 * back from a pause.
 */
#include "game/run/flow/gameplay_pauser.h"

#include "game/framework/core/pauser.h"
#include "game/framework/shell/application_manager.h"
#include "game/run/flow/gameplay_manager.h"

namespace Prototypes::Duvodoved::Gameplay {

void GameplayPauser::PauseGameRequest(const std::string& _pauseIdentifier) {
  if (!activePauseSources.insert(_pauseIdentifier).second || Pauser::Instance().IsGamePaused()) return;
  Pauser::Instance().PauseRequest(true);
  PauseStateChanged.Raise(true);
}

void GameplayPauser::ResumeGameRequest(const std::string& _pauseIdentifier) {
  // With sources A and B, only A's arrival pauses a running game; removing A leaves B in the set,
  // so nothing changes until B goes too.
  if (activePauseSources.erase(_pauseIdentifier) == 0 || !activePauseSources.empty()) return;
  Pauser::Instance().PauseRequest(false);
  PauseStateChanged.Raise(false);
}

void OnApplicationPauseGameplayPauser::DebugApplicationPausedTrue() { Logger::Log("Application paused true"); }

void OnApplicationPauseGameplayPauser::DebugApplicationPausedFalse() {
  Logger::Log("Application paused false");
  ApplicationPaused(false);
}

void OnApplicationPauseGameplayPauser::OnFirstFrame() {
  ApplicationManager::Instance()->OnApplicationPaused.Add(this, &OnApplicationPauseGameplayPauser::ApplicationPaused);
}

void OnApplicationPauseGameplayPauser::ApplicationPaused(bool _pauseState) {
  if (!_pauseState) GameplayManager::Instance()->PausePopupRequest();
}

}  // namespace Prototypes::Duvodoved::Gameplay
