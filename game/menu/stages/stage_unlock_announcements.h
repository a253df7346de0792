#pragma once

#include "game/menu/stages/stage_settings.h"

namespace Prototypes::MainMenu {

class MainMenuUI;

// The queue, in the save, of stages that were unlocked and have not been announced yet.
class MainMenuStageUnlockSaver {
 public:
  static constexpr std::string_view SAVE_KEY = "lobby_screen_new_stage_detection_save_key";

  // From now until the process ends. A stage that was unlocked earlier is never announced.
  static void DetectNextStage();
  // An entry that is no number is dropped from the save.
  static std::vector<StageType> GetDetectedStages();
  static void ClearDetectedStages();

 private:
  static void NewStageUnlockDetected(StageType _stage);

  static inline bool isDetecting = false;
};

// Announces unlocked stages, one popup after another, and selects the newest.
class MainMenuStageUnlockDetector : public Tracked {
 public:
  MainMenuStageUnlockDetector(Ref<MainMenuUI> _uiManager, std::shared_ptr<StageSettings> _stageSettings);

  // Both complete as the last popup starts to close; this one at once when nothing is queued.
  void TryDetectNewStagesUnlock(Callback<> _onComplete);
  void ForceDetectNewStageUnlock(std::vector<StageType> _stages, Callback<> _onCloseStarted);

 private:
  void Announce(const std::vector<StageType>& _stages, size_t _index, const Callback<>& _onComplete);

  Ref<MainMenuUI> uiManager;
  std::shared_ptr<StageSettings> stageSettings;
};

}  // namespace Prototypes::MainMenu
