#pragma once

#include "game/run/goals/stage_goal.h"

namespace Prototypes::Duvodoved::Gameplay {

// Completed by coming near its place on the field.
class EnterToCompleteGoal : public StageGoal {
 public:
  static constexpr float RANGE = 5;

  void SetSettings(const StageGoalSettings& _settings) override;
  void StartGoal(Ref<TargetIndicatorBase> _indicator, Callback<> _onGoalCompleted) override;

 private:
  void OnUpdate() override;

  Ref<Transform> playerTransform;
  BOOST_DESCRIBE_CLASS(EnterToCompleteGoal, (StageGoal), (), (), ())
};

}  // namespace Prototypes::Duvodoved::Gameplay
