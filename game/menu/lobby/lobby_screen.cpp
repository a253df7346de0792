#include "game/menu/lobby/lobby_screen.h"

#include "game/framework/audio/audio_manager.h"
#include "game/menu/lobby/stage_selection.h"
#include "game/menu/main_menu_manager.h"
#include "game/menu/stages/stage_saver.h"

namespace Prototypes::MainMenu {

void LobbyScreen::Init() {
  levelStartButton->OnClick.Add(this, [] { MainMenuManager::Instance()->StartGameplay(); });
  stageSelectionButton->OnClick.Add(this, &LobbyScreen::StartStageSelection);
}

void LobbyScreen::OpenScreen() {
  if (std::exchange(isOpened, true)) return;
  SetObjectsState(objectsToShow, true);
  AudioManager::SetStateValue(musicState);
}

void LobbyScreen::CloseScreen() {
  if (std::exchange(isOpened, false)) SetObjectsState(objectsToShow, false);
}

void LobbyScreen::StartStageSelection() {
  const auto select = [this](StageType _stage) {
    LeaveStageSelection();
    StageSaver::NewStageSelected(_stage);
  };
  stageSelectionController->Show({
      .StageSettings = MainMenuManager::Instance()->GetStageSettings(),
      .OnStageSelected = {this, select},
      .OnExit = {this, &LobbyScreen::LeaveStageSelection},
  });
}

void LobbyScreen::LeaveStageSelection() { stageSelectionController->Hide(); }

}  // namespace Prototypes::MainMenu
