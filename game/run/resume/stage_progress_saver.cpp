/*
 * Keeps a record of the run under one save key and rewrites it as the minutes of a survive-time
 * goal run down. The component looks up the goal at the start and at each new goal, then polls its
 * time left in OnUpdate. Loading and clearing are static, so the menu can use them without a
 * component.
 */
#include "game/run/resume/stage_progress_saver.h"

#include "game/framework/save/save_manager.h"
#include "game/framework/shell/game_manager.h"
#include "game/framework/time/wait_and_do.h"
#include "game/run/flow/gameplay_manager.h"
#include "game/run/goals/stage_goals_controller.h"
#include "game/run/goals/survive_time_goal.h"
#include "platform/text/numbers.h"

namespace Prototypes::Duvodoved::Gameplay {
namespace {

// Drops the part minute: 4 minutes 59 seconds gives 4.
int WholeMinutes(Duration _time) { return static_cast<int>(_time.Microseconds() / (60 * Duration::PER_SECOND)); }

}  // namespace

std::optional<StageProgressData> StageProgressSaver::TryLoadStageProgress() {
  return SaveManager::TryGetClassFromJson<StageProgressData>(SAVE_KEY);
}

void StageProgressSaver::ClearProgressSave() { SaveManager::ClearKey(SAVE_KEY); }

void StageProgressSaver::DebugContainsSave() {
  Logger::Log("Contains progress save: " + platform::FormatBool(ContainsProgressSave()));
}

void StageProgressSaver::DebugRemoveSave() {
  Logger::Log("Save removed");
  ClearProgressSave();
}

void StageProgressSaver::DebugForceSave() {
  Logger::Log("Stage progress saved");
  Save();
}

void StageProgressSaver::OnFirstFrame() {
  // A goal that started before the subscription below raises no event here, so the current one is
  // looked up as well.
  WaitAndDo::Instance().Wait(0, {this, &StageProgressSaver::DetectSurviveTimeGoal});
  GameplayManager::GetStageGoalsController()->OnNewGoalStarted.Add(this, &StageProgressSaver::DetectSurviveTimeGoal);
  GameManager::Instance()->SceneChangeStarted().Add(this, [this] {
    // Without this, a later OnUpdate could write the record again after it was cleared.
    surviveTimeGoal = nullptr;
    ClearProgressSave();
  });
}

void StageProgressSaver::OnUpdate() {
  if (!surviveTimeGoal) return;
  const int minutesLeft = WholeMinutes(surviveTimeGoal->GetTimeLeft());
  // A goal of 300 seconds starts at 5, so the first save comes just after it begins, when the
  // whole minutes fall to 4, and the next when they fall to 3.
  if (minutesLeft >= previousSaveMinute) return;
  previousSaveMinute = minutesLeft;
  Save();
}

void StageProgressSaver::DetectSurviveTimeGoal() {
  // Null for a goal of another kind, which keeps OnUpdate from saving.
  surviveTimeGoal = GameplayManager::GetStageGoalsController()->GetCurrentGoal().As<SurviveTimeGoal>();
  if (surviveTimeGoal) previousSaveMinute = WholeMinutes(surviveTimeGoal->GetTimeToSurvive());
}

void StageProgressSaver::Save() {
  const std::optional<StageProgressData> record = GameplayManager::Instance()->TryGenerateGameplayProgressSave();
  // When there is nothing to save, the earlier record stays as it was.
  if (!record) return;
  Logger::Log("Stage progress saved");
  SaveManager::SetClassAsJson(SAVE_KEY, *record);
}

}  // namespace Prototypes::Duvodoved::Gameplay
