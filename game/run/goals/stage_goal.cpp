/*
 * Carries a goal from start to completion: StartGoal stores the callback and marks the goal as
 * working, and GoalCompleted clears the mark and reports. MultiGoal chains its children by passing
 * StartNextGoal as their callback, so each completion starts the next child.
 */
#include "game/run/goals/stage_goal.h"

#include "engine/core/traced_error.h"
#include "game/run/indicators/target_indicator_base.h"

namespace Prototypes::Duvodoved::Gameplay {

void StageGoal::SetSettings(const StageGoalSettings& _settings) {
  indicatorRequired = _settings.targetIndicatorRequired;
  destroyWhenCompleted = _settings.destroyWhenComplete;
}

void StageGoal::StartGoal(Ref<TargetIndicatorBase> _indicator, Callback<> _onGoalCompleted) {
  targetIndicator = _indicator;
  OnGoalCompleted = std::move(_onGoalCompleted);
  isWorking = true;
  if (!targetIndicator) return;
  targetIndicator->GetObject().SetActive(indicatorRequired);
  if (indicatorRequired) targetIndicator->SetTarget(GetTransform());
}

void StageGoal::GoalCompleted() {
  // The mark is cleared first, so the callback sees a finished goal. Destruction waits until after
  // the callback, which may still use this object.
  isWorking = false;
  OnGoalCompleted();
  if (destroyWhenCompleted) GetObject().Destroy();
}

bool MultiGoal::IsTargetIndicatorRequired() const {
  if (!IsWorking()) {
    Logger::LogError("MultiGoal stage is not working to check if target indicator is required");
    return false;
  }
  return std::ranges::any_of(goalsToComplete,
                             [](const auto& _goal) { return _goal && _goal->IsTargetIndicatorRequired(); });
}

void MultiGoal::SetSettings(const StageGoalSettings&) { throw TracedError("A MultiGoal takes no settings"); }

void MultiGoal::StartGoal(Ref<TargetIndicatorBase> _indicator, Callback<> _onGoalCompleted) {
  StageGoal::StartGoal(_indicator, std::move(_onGoalCompleted));
  goalsToComplete = GetComponentsInChildren<StageGoal>();
  // The search also finds this component, which would otherwise start itself.
  std::erase(goalsToComplete, this);
  currentGoalIndex = -1;
  StartNextGoal();
}

Ref<StageGoal> MultiGoal::TryGetCurrentGoal() const {
  return IsWorking() ? goalsToComplete[currentGoalIndex] : nullptr;
}

void MultiGoal::StartNextGoal() {
  // The index starts at -1, so two children give 0, 1 and then 2, which completes. Without
  // children the goal completes inside its own StartGoal.
  if (++currentGoalIndex == std::ssize(goalsToComplete)) return GoalCompleted();
  goalsToComplete[currentGoalIndex]->StartGoal(targetIndicator, {this, &MultiGoal::StartNextGoal});
}

}  // namespace Prototypes::Duvodoved::Gameplay
