/*
 * Works out which tutorials a stage gets. The holder hands the stage's settings to each detector,
 * which stores a yes or no, and returns the types that said yes; later questions about a tutorial
 * read the stored answer. An unwon first stage yields both tutorials, a won first stage and the
 * second stage yield the goal arrow alone, and later stages yield none.
 */
#include "game/run/tutorials/in_run/start_detectors.h"

#include "game/menu/stages/stage_saver.h"
#include "game/run/stages/stage_settings.h"
#include "platform/text/enum_names.h"

namespace Prototypes::Duvodoved::Gameplay {

using Tutorial::TutorialType;

bool GameplayTutorialStartDetector::IsTutorialStage(const StageSettings& _settings, int _stageIndex) {
  return StageSaver::TryConvertIntToStageType(_stageIndex) == _settings.stageType;
}

void FirstStageTutorialStartDetector::SetStageSettings(const StageSettings& _settings) {
  useTutorial = IsTutorialStage(_settings, 0) && !StageSaver::IsStageCompleted(_settings.stageType);
}

void GameplayGoalTargetIndicatorTutorialDetector::SetStageSettings(const StageSettings& _settings) {
  useTutorial =
      std::ranges::any_of(tutorialStageIndexes, [&](int _index) { return IsTutorialStage(_settings, _index); });
}

GameplayTutorialsStartDetectorsHolder::GameplayTutorialsStartDetectorsHolder() {
  // The order of these entries is the order of the returned list.
  tutorialsStartsDetectors.emplace_back(TutorialType::FirstStageGameplayTutorial,
                                        std::make_unique<FirstStageTutorialStartDetector>());
  tutorialsStartsDetectors.emplace_back(TutorialType::GameplayGoalTargetIndicatorTutorial,
                                        std::make_unique<GameplayGoalTargetIndicatorTutorialDetector>());
}

std::vector<TutorialType> GameplayTutorialsStartDetectorsHolder::GetTutorialsToStart(const StageSettings& _settings) {
  std::vector<TutorialType> types;
  for (const auto& [type, detector] : tutorialsStartsDetectors) {
    detector->SetStageSettings(_settings);
    if (detector->IsTutorialWorking()) types.push_back(type);
  }
  return types;
}

bool GameplayTutorialsStartDetectorsHolder::IsTutorialWorking(TutorialType _type) const {
  // Answers from the last GetTutorialsToStart call; before the first one, both known types give
  // false.
  for (const auto& [type, detector] : tutorialsStartsDetectors) {
    if (type == _type) return detector->IsTutorialWorking();
  }
  Logger::LogError("Gameplay tutorial start detector not found for tutorial " + platform::EnumName(_type));
  return false;
}

}  // namespace Prototypes::Duvodoved::Gameplay
