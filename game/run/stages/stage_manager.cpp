/*
 * Chooses the stage's settings and sets its goals going. PrepareStage initializes the goals
 * controller before it starts a goal, be it the first or the saved one. TrySetProgressSave writes
 * the goal index and time left that TryContinueSavedProgress reads in a later run.
 */
#include "game/run/stages/stage_manager.h"

#include "game/framework/diagnostics/config.h"
#include "game/run/goals/stage_goals_controller.h"
#include "game/run/goals/survive_time_goal.h"
#include "game/run/stages/stage_settings.h"

namespace Prototypes::Duvodoved::Gameplay {

void StageManager::PrepareStage(const StageProgressData* _record) {
  const bool useTestStage = Config::DEBUG && testStageSettings && !testStageSettings->stagesSettings.empty();
  stageSettings =
      useTestStage ? testStageSettings->stagesSettings.front() : stagesSettingsHolder->GetSelectedStageSettings();
  // A stage without goals still keeps its settings for callers, but the goals controller is not
  // touched.
  if (!stageSettings || !stageSettings->goalsSettings) return;

  stageGoalsController->Initialize(stageSettings->goalsSettings);
  if (!_record || !TryContinueSavedProgress(*_record)) stageGoalsController->StartFirstGoal();
}

bool StageManager::TryContinueSavedProgress(const StageProgressData& _record) {
  const std::vector<StageGoalSettings>& goals = stageSettings->goalsSettings->settings;
  // False here sends PrepareStage back to the first goal.
  if (_record.GoalIndex < 0 || _record.GoalIndex >= std::ssize(goals)) return false;

  // A copy, because the list belongs to shared settings that must keep their full time. A goal of
  // 600 seconds saved with 240 left starts as one of 240.
  StageGoalSettings goal = goals[_record.GoalIndex];
  if (goal.goalType != GoalType::SurviveTime) return false;
  goal.surviveTimeGoalSettings.timeToSurvive = _record.TimeLeftToSurvive;
  stageGoalsController->StartCustomFirstGoal(_record.GoalIndex, goal);
  return true;
}

bool StageManager::TrySetProgressSave(StageProgressData& _record) const {
  const Ref<SurviveTimeGoal> goal = stageGoalsController->GetCurrentGoal().As<SurviveTimeGoal>();
  if (!goal) return false;
  _record.GoalIndex = stageGoalsController->GetCurrentGoalIndex();
  _record.TimeLeftToSurvive = static_cast<float>(goal->GetTimeLeft().Seconds());
  return true;
}

}  // namespace Prototypes::Duvodoved::Gameplay
