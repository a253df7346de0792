/*
 * Completes a goal when a pausable timer runs out. StartGoal only marks the timer as wanted, and
 * TryStartTimer starts it at once or, if the game is paused, from the SetPauseState call that ends
 * the pause.
 */
#include "game/run/goals/survive_time_goal.h"

namespace Prototypes::Duvodoved::Gameplay {

void SurviveTimeGoal::SetSettings(const StageGoalSettings& _settings) {
  StageGoal::SetSettings(_settings);
  if (const auto* settings = TryConvertSettings<SurviveTimeGoalSettings>(_settings))
    timeToSurvive = settings->timeToSurvive;
}

void SurviveTimeGoal::StartGoal(Ref<TargetIndicatorBase> _indicator, Callback<> _onGoalCompleted) {
  StageGoal::StartGoal(_indicator, std::move(_onGoalCompleted));
  isWaitingForResume = true;
  TryStartTimer();
}

void SurviveTimeGoal::SetPauseState(bool _pauseState) {
  StageGoal::SetPauseState(_pauseState);
  TryStartTimer();
}

Duration SurviveTimeGoal::GetTimeLeft() const {
  return isWaitingForResume ? Duration(timeToSurvive) : onCompleteTimer.GetRemainingTime();
}

void SurviveTimeGoal::TryForceStopTimer() {
  // Without this, a goal stopped before its timer began would still start it on the next resume.
  isWaitingForResume = false;
  OnCompleteTimerController::StopTimer(onCompleteTimer);
}

void SurviveTimeGoal::TryStartTimer() {
  // While paused the mark stays set. The exchange then clears it, so later pauses and resumes do
  // not start a second timer.
  if (isPaused || !std::exchange(isWaitingForResume, false)) return;
  onCompleteTimer = OnCompleteTimerController::Instance().RunPausableTimer(
      timeToSurvive, {this, &SurviveTimeGoal::GoalCompleted}, "SurviveTimeGoalTimer");
}

}  // namespace Prototypes::Duvodoved::Gameplay
