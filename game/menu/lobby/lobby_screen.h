/*
 * Declares the lobby tab, which owns its open state and holds references to the buttons and to the
 * two screens they lead to.
 */
#pragma once

#include "engine/audio/audio_names.h"
#include "engine/ui/controls/button.h"
#include "game/menu/screens/screen.h"

namespace Prototypes::Missions {
// A forward declaration is enough here, since the header only holds a Ref to the screen.
class MainMenuMissionsScreen;
}

namespace Prototypes::MainMenu {

class StageSelectionController;

// The tab from which a run starts. It shows the selected stage, and leads to the stage selection and the missions.
class LobbyScreen : public Screen {
 public:
  void Init() override;
  void OpenScreen() override;
  void CloseScreen() override;
  // Reports the flag that OpenScreen and CloseScreen flip, not the state of the objects.
  bool IsOpened() const override { return isOpened; }

  Button& GetLevelStartButton() const { return *levelStartButton; }
  void ShowMissionsButton() { missionsButton->GetObject().SetActive(true); }

 private:
  void StartStageSelection();
  void LeaveStageSelection();

  std::vector<Ref<Object>> objectsToShow;
  Ref<Button> levelStartButton;
  Ref<Button> stageSelectionButton;
  Ref<Button> missionsButton;
  Ref<Missions::MainMenuMissionsScreen> missionsScreen;
  Ref<StageSelectionController> stageSelectionController;
  AudioState musicState;
  // Starts false, so a close before the first open leaves the objects as they are.
  bool isOpened = false;
  BOOST_DESCRIBE_CLASS(LobbyScreen, (Screen), (), (),
                       (objectsToShow, levelStartButton, stageSelectionButton, missionsButton, missionsScreen,
                        stageSelectionController, musicState))
};

}  // namespace Prototypes::MainMenu
