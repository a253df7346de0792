/*
 * Turns a stage's list of settings into goals that run one after another. Initialize has to come
 * first, since it stores the list and spawns the indicator that the goals share. StartGoal then
 * has the factory clone a goal and hands it CurrentGoalCompleted as its callback, which advances
 * currentGoalID and starts the next goal or announces the end.
 */
#include "game/run/goals/stage_goals_controller.h"

#include "game/framework/time/wait_and_do.h"
#include "game/run/indicators/target_indicator_base.h"
#include "platform/text/enum_names.h"

namespace Prototypes::Duvodoved::Gameplay {

Ref<StageGoal> StageGoalFactory::CreateGoal(const StageGoalSettings& _settings) const {
  // The first entry of the type wins, so later duplicates have no effect.
  const auto entry = std::ranges::find(goalsPrefabsByType, _settings.goalType, &GoalsPrefabsByType::goalType);
  if (entry == goalsPrefabsByType.end() || !entry->goalPrefab) {
    Logger::LogError("Prefab for goal type " + platform::EnumName(_settings.goalType) + " not found");
    Logger::LogError("Stage goal object not created");
    return {};
  }
  StageGoal& goal = Clone(entry->goalPrefab);
  goal.SetSettings(_settings);
  return goal;
}

Ref<TargetIndicatorBase> TargetIndicatorSpawner::Spawn() const {
  const auto& [prefab, parent] = targetIndicatorTypeToUse == TargetIndicatorType::Arrow ? arrowTargetIndicatorPrefab
                                                                                        : compassTargetIndicatorPrefab;
  return prefab ? &Clone(prefab, parent) : nullptr;
}

void StageGoalsController::Initialize(std::shared_ptr<StageGoalSettingsHolder> _holder) {
  stageGoalSettingsHolder = std::move(_holder);
  spawnedTargetIndicator = targetIndicatorSpawner.Spawn();
  if (spawnedTargetIndicator) spawnedTargetIndicator->Init();
}

void StageGoalsController::StartFirstGoal() {
  if (stageGoalSettingsHolder->settings.empty()) return Logger::LogError("The stage has no goals");
  StartCustomFirstGoal(0, stageGoalSettingsHolder->settings.front());
}

void StageGoalsController::StartCustomFirstGoal(int _startGoalID, const StageGoalSettings& _customSettings) {
  // The custom settings replace only this one goal. Starting at 2 runs them first, then carries on
  // with entry 3 of the stage's list.
  currentGoalID = _startGoalID;
  StartGoal(_customSettings);
}

Ref<StageGoal> StageGoalsController::GetCurrentGoal() const {
  if (!currentGoal) Logger::LogError("Current stage goal == null");
  return currentGoal;
}

Ref<TargetIndicatorBase> StageGoalsController::GetTargetIndicator(bool _showError) const {
  if (!spawnedTargetIndicator && _showError) Logger::LogError("Stage goal target indicator not spawned!");
  return spawnedTargetIndicator;
}

void StageGoalsController::StartGoal(const StageGoalSettings& _settings) {
  const Callback<> onCompleted(this, &StageGoalsController::CurrentGoalCompleted);
  // The local handle is needed because a goal may complete inside its own StartGoal, which moves
  // currentGoal on to the next one.
  const Ref<StageGoal> goal = currentGoal = stageGoalsFactory->CreateGoal(_settings);
  if (!goal) {
    // On a later frame, since this may be the middle of the run start.
    WaitAndDo::Instance().Wait(0, onCompleted);
    return;
  }
  goal->StartGoal(spawnedTargetIndicator, onCompleted);
  OnNewGoalStarted.Raise(*goal);
}

void StageGoalsController::CurrentGoalCompleted() {
  const std::vector<StageGoalSettings>& goals = stageGoalSettingsHolder->settings;
  // The index moves before the events are raised, so listeners already see the next one. With
  // three goals, finishing index 2 gives 3, which marks the last.
  const bool wasLast = ++currentGoalID >= std::ssize(goals);
  if (wasLast && spawnedTargetIndicator) spawnedTargetIndicator->GetObject().SetActive(false);
  // A goal that could not be made leaves currentGoal empty, so it is passed over without this
  // event.
  if (currentGoal) OnGoalCompleted.Raise(*currentGoal);
  wasLast ? OnAllGoalsCompleted.Raise() : StartGoal(goals[currentGoalID]);
}

}  // namespace Prototypes::Duvodoved::Gameplay
