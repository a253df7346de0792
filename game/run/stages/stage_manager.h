#pragma once

#include <memory>

#include "game/framework/foundation.h"
#include "game/run/resume/stage_progress_data.h"

namespace Prototypes::Duvodoved::Gameplay {

class StageGoalsController;
class StageSettings;
class StagesSettingsHolder;

// Picks the stage that the player selected and starts its first goal, or the goal at which a saved run stopped.
class StageManager : public Component {
 public:
  // `_record` is null for a fresh run.
  void PrepareStage(const StageProgressData* _record);

  const std::shared_ptr<StageSettings>& GetStageSettings() const { return stageSettings; }
  Ref<StageGoalsController> GetStageGoalsController() const { return stageGoalsController; }

  // Fills in the goal's part. False unless the current goal is a survive-time goal.
  bool TrySetProgressSave(StageProgressData& _record) const;

 private:
  bool TryContinueSavedProgress(const StageProgressData& _record);

  std::shared_ptr<StagesSettingsHolder> stagesSettingsHolder;
  Ref<StageGoalsController> stageGoalsController;
  // In debug mode its first stage is played instead.
  std::shared_ptr<StagesSettingsHolder> testStageSettings;
  std::shared_ptr<StageSettings> stageSettings;
  BOOST_DESCRIBE_CLASS(StageManager, (Component), (), (),
                       (stagesSettingsHolder, stageGoalsController, testStageSettings))
};

}  // namespace Prototypes::Duvodoved::Gameplay
