/*
 * Wires the lobby's three buttons and switches the tab's objects on and off. Stage selection takes
 * over the screen for a while: the additional UI is hidden, the carousel is shown, and both
 * confirming and exiting come back through LeaveStageSelection.
 */
#include "game/menu/lobby/lobby_screen.h"

#include "game/framework/audio/audio_manager.h"
#include "game/menu/lobby/stage_selection.h"
#include "game/menu/main_menu_manager.h"
#include "game/menu/popups/main_menu_ui.h"
#include "game/menu/stages/stage_saver.h"
#include "game/meta/missions/main_menu_missions_screen.h"
#include "game/run/tutorials/tutorials_manager.h"

namespace Prototypes::MainMenu {

void LobbyScreen::Init() {
  levelStartButton->OnClick.Add(this, [] { MainMenuManager::Instance()->StartGameplay(); });
  stageSelectionButton->OnClick.Add(this, &LobbyScreen::StartStageSelection);
  missionsButton->OnClick.Add(this, [this] { missionsScreen->OpenScreen(); });
  // The missions stay hidden until the equipment tutorial is done; ShowMissionsButton can reveal
  // them later without another Init.
  missionsButton->GetObject().SetActive(
      Tutorial::TutorialsManager::IsTutorialCompleted(Tutorial::TutorialType::MainMenuEquipment));
}

void LobbyScreen::OpenScreen() {
  // Exchange returns the old state, so opening an open tab neither touches the objects nor sets
  // the music state again.
  if (std::exchange(isOpened, true)) return;
  SetObjectsState(objectsToShow, true);
  AudioManager::SetStateValue(musicState);
}

void LobbyScreen::CloseScreen() {
  if (std::exchange(isOpened, false)) SetObjectsState(objectsToShow, false);
}

void LobbyScreen::StartStageSelection() {
  MainMenuManager::UIManager().SetAdditionalUIState(false);
  const auto select = [this](StageType _stage) {
    // The carousel starts to hide and the UI returns before the new stage is announced.
    LeaveStageSelection();
    StageSaver::NewStageSelected(_stage);
  };
  stageSelectionController->Show({
      .StageSettings = MainMenuManager::Instance()->GetStageSettings(),
      .OnStageSelected = {this, select},
      .OnExit = {this, &LobbyScreen::LeaveStageSelection},
  });
}

void LobbyScreen::LeaveStageSelection() {
  stageSelectionController->Hide();
  MainMenuManager::UIManager().SetAdditionalUIState(true);
}

}  // namespace Prototypes::MainMenu
