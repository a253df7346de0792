#pragma once

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "game/menu/stages/stage_type.h"
#include "game/run/tutorials/tutorial_base.h"

namespace Prototypes::Duvodoved::Gameplay {

class StageSettings;

// Decides whether one tutorial runs on a stage. Whether it has been completed before plays no part.
class GameplayTutorialStartDetector {
 public:
  virtual ~GameplayTutorialStartDetector() = default;
  virtual void SetStageSettings(const StageSettings& _settings) = 0;
  virtual bool IsTutorialWorking() const { return useTutorial; }

 protected:
  // By the order of play.
  static bool IsTutorialStage(const StageSettings& _settings, int _stageIndex);

  bool useTutorial = false;
};

// The first stage, until it has been won.
class FirstStageTutorialStartDetector : public GameplayTutorialStartDetector {
 public:
  void SetStageSettings(const StageSettings& _settings) override;
};

// Every play of the first two stages.
class GameplayGoalTargetIndicatorTutorialDetector : public GameplayTutorialStartDetector {
 public:
  void SetStageSettings(const StageSettings& _settings) override;

 private:
  static constexpr std::array tutorialStageIndexes{0, 1};
};

// One run's decisions about its tutorials.
class GameplayTutorialsStartDetectorsHolder {
 public:
  GameplayTutorialsStartDetectorsHolder();

  // In the order in which they are to start.
  std::vector<Tutorial::TutorialType> GetTutorialsToStart(const StageSettings& _settings);
  bool IsTutorialWorking(Tutorial::TutorialType _type) const;

 private:
  std::vector<std::pair<Tutorial::TutorialType, std::unique_ptr<GameplayTutorialStartDetector>>>
      tutorialsStartsDetectors;
};

}  // namespace Prototypes::Duvodoved::Gameplay
