/*
 * Sets up the clocks of a run and pauses or continues two of them together. The constructor looks
 * at the current goal once, so that goal must have started by then: a survive-time goal puts a
 * boss countdown at the top of the screen, and otherwise the in-stage timer goes there.
 */
#include "game/run/statistics/gameplay_timers_controller.h"

#include "game/run/flow/gameplay_manager.h"
#include "game/run/goals/stage_goals_controller.h"
#include "game/run/goals/survive_time_goal.h"
#include "game/run/hud/boss_appear_alert.h"
#include "game/run/ui/ui_manager.h"

namespace Prototypes::Duvodoved::Gameplay {

NextBossSpawnTimer::NextBossSpawnTimer(Duration _secondsToWait)
    : ReversedTimer("Next boss spawn timer", _secondsToWait) {
  // Each later survive-time goal sets the countdown to its own time left; goals of other kinds
  // leave it alone.
  GameplayManager::GetStageGoalsController()->OnNewGoalStarted.Add(this, [this](StageGoal& _goal) {
    if (const auto* survival = dynamic_cast<const SurviveTimeGoal*>(&_goal)) SetDuration(survival->GetTimeLeft());
  });
}

GameplayTimersController::GameplayTimersController(UIManager& _uiManager, PausableTimer& _nextSpawnSettingsChangeTimer)
    : nextSpawnSettingsChangeTimer(_nextSpawnSettingsChangeTimer) {
  inStageTimer.Init();
  const Ref<SurviveTimeGoal> goal = GameplayManager::GetStageGoalsController()->GetCurrentGoal().As<SurviveTimeGoal>();
  if (!goal) {
    _uiManager.SetTopUITimer(inStageTimer);
    return;
  }
  // Built in place, since its constructor subscribes with its own address and the interface is
  // handed a reference to it.
  NextBossSpawnTimer& countdown = untilNextBossSpawnTimer.emplace(goal->GetTimeLeft());
  countdown.Init();
  _uiManager.SetTopUITimer(countdown);
  _uiManager.GetBossAppearAlert().SetNextBossAppearsTimer(countdown);
}

void GameplayTimersController::ForcePauseAllTimers() {
  nextSpawnSettingsChangeTimer.SetUnpauseAllowedState(false);
  inStageTimer.SetUnpauseAllowedState(false);
  nextSpawnSettingsChangeTimer.Pause();
  inStageTimer.Pause();
}

void GameplayTimersController::ForceStartAllTimers() {
  nextSpawnSettingsChangeTimer.SetUnpauseAllowedState(true);
  inStageTimer.SetUnpauseAllowedState(true);
  // During a game pause only the bar on unpausing is lifted, and the timers are not continued
  // here.
  if (Pauser::Instance().IsGamePaused()) return;
  nextSpawnSettingsChangeTimer.Continue();
  inStageTimer.Continue();
}

}  // namespace Prototypes::Duvodoved::Gameplay
