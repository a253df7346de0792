/*
 * Stage unlocks are written to the save as they happen and read back when the menu asks for them,
 * so a queue outlives a restart. Building a MainMenuStageUnlockDetector starts the listening. Its
 * Announce method then walks the queue one popup at a time, and the saved entries are cleared only
 * once the last popup starts to close.
 */
#include "game/menu/stages/stage_unlock_announcements.h"

#include "game/framework/save/save_manager.h"
#include "game/menu/popups/main_menu_ui.h"
#include "game/menu/popups/unlocked_popup.h"
#include "game/menu/stages/stage_saver.h"
#include "platform/text/enum_names.h"
#include "platform/text/numbers.h"

namespace Prototypes::MainMenu {

void MainMenuStageUnlockSaver::DetectNextStage() {
  // The flag is static, so building a second detector adds no second listener.
  if (std::exchange(isDetecting, true)) return;
  StageSaver::OnNewStageUnlocked.Add(Owner::Process(), &NewStageUnlockDetected);
}

void MainMenuStageUnlockSaver::NewStageUnlockDetected(StageType _stage) {
  const std::string entry = std::to_string(StageSaver::GetStageIndex(_stage));
  // A stage already in the queue is not added again, which would announce it twice.
  if (std::ranges::count(SaveManager::GetStringsArray(SAVE_KEY), entry) == 0) {
    SaveManager::AddStringToArray(SAVE_KEY, entry);
  }
}

// A number that matches no stage is skipped without a log and stays in the save until the whole
// queue is cleared.
std::vector<StageType> MainMenuStageUnlockSaver::GetDetectedStages() {
  std::vector<StageType> stages;
  for (const std::string& entry : SaveManager::GetStringsArray(SAVE_KEY)) {
    const std::optional<int> index = platform::ParseInt(entry);
    if (!index) {
      Logger::LogError("MainMenu NewStageUnlockDetector: can't parse to int saved stage index " + entry +
                       ", removing this index from save data");
      SaveManager::RemoveStringFromArray(SAVE_KEY, entry);
    } else if (const std::optional<StageType> stage = StageSaver::TryConvertIntToStageType(*index)) {
      stages.push_back(*stage);
    }
  }
  return stages;
}

void MainMenuStageUnlockSaver::ClearDetectedStages() { SaveManager::ClearKey(SAVE_KEY); }

MainMenuStageUnlockDetector::MainMenuStageUnlockDetector(Ref<MainMenuUI> _uiManager,
                                                         std::shared_ptr<StageSettings> _stageSettings)
    : uiManager(_uiManager), stageSettings(std::move(_stageSettings)) {
  MainMenuStageUnlockSaver::DetectNextStage();
}

void MainMenuStageUnlockDetector::TryDetectNewStagesUnlock(Callback<> _onComplete) {
  std::vector<StageType> stages = MainMenuStageUnlockSaver::GetDetectedStages();
  if (stages.empty()) return _onComplete();
  ForceDetectNewStageUnlock(std::move(stages), std::move(_onComplete));
}

void MainMenuStageUnlockDetector::ForceDetectNewStageUnlock(std::vector<StageType> _stages,
                                                            Callback<> _onCloseStarted) {
  // Selection comes before the first popup and follows the save's last unlocked stage, not the
  // list passed in.
  StageSaver::NewStageSelected(StageSaver::GetLastUnlockedStageType());
  Announce(_stages, 0, _onCloseStarted);
}

// Calls itself from each popup's close callback. Two stages give the indices 0, 1 and 2, and the
// call with 2 clears the queue and completes. An empty list completes at once.
void MainMenuStageUnlockDetector::Announce(const std::vector<StageType>& _stages, size_t _index,
                                           const Callback<>& _onComplete) {
  if (_index == _stages.size()) {
    MainMenuStageUnlockSaver::ClearDetectedStages();
    return _onComplete();
  }
  const StageType stage = _stages[_index];
  UnlockedPopup::UnlockedPopupSettings popup;
  popup.Title = "NEW STAGE UNLOCKED!";
  popup.DescriptionInTitle = fmt::format("{}. {}", StageSaver::GetStageIndex(stage), platform::EnumName(stage));
  popup.Icon = stageSettings->GetStageImage(stage);
  popup.PreferedIconSize = {750, 750};
  // The list and the completion callback are captured by copy, because both parameters are
  // references that may be gone by the time the popup closes.
  popup.OnCloseStarted = {this, [=, this] { Announce(_stages, _index + 1, _onComplete); }};
  uiManager->ShowUnlockedPopup(popup);
}

}  // namespace Prototypes::MainMenu
