#pragma once

#include "game/framework/time/on_complete_timer.h"
#include "game/run/goals/stage_goal.h"

namespace Prototypes::Duvodoved::Gameplay {

// Completed by lasting for a while. Time spent paused does not count.
class SurviveTimeGoal : public StageGoal {
 public:
  void SetSettings(const StageGoalSettings& _settings) override;
  void StartGoal(Ref<TargetIndicatorBase> _indicator, Callback<> _onGoalCompleted) override;
  void SetPauseState(bool _pauseState) override;

  float GetTimeToSurvive() const { return timeToSurvive; }
  // The whole time until it has started, then 0 unless it is working. Exact, so that what is timed by it ends on its
  // own frame.
  Duration GetTimeLeft() const;
  void TryForceStopTimer();

 private:
  void TryStartTimer();

  float timeToSurvive = 0;
  TimerHandle onCompleteTimer;
  // A callback timer that is started during a pause would count through it.
  bool isWaitingForResume = false;
  BOOST_DESCRIBE_CLASS(SurviveTimeGoal, (StageGoal), (), (), (timeToSurvive))
};

}  // namespace Prototypes::Duvodoved::Gameplay
