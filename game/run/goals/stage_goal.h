#pragma once

#include <vector>

#include "game/framework/core/pauser.h"
#include "game/run/goals/stage_goal_settings.h"

namespace Prototypes::Duvodoved::Gameplay {

class TargetIndicatorBase;

// Base of the things that a stage asks of the player. A goal is given its settings, is started, and reports once.
class StageGoal : public PausableBase {
 public:
  virtual bool IsTargetIndicatorRequired() const { return indicatorRequired; }
  virtual void SetSettings(const StageGoalSettings& _settings);
  // Points the indicator at this goal, or hides it.
  virtual void StartGoal(Ref<TargetIndicatorBase> _indicator, Callback<> _onGoalCompleted);

  bool IsWorking() const { return isWorking; }

 protected:
  virtual void GoalCompleted();

  // Null, with an error, when the settings are for another kind of goal.
  template <class T>
  static const T* TryConvertSettings(const StageGoalSettings& _settings) {
    const T* converted = dynamic_cast<const T*>(_settings.GetSelectedGoalTypeSettings());
    if (!converted)
      Logger::LogError("Stage goal settings conversion failed, expected settings type " + TypeName(typeid(T)));
    return converted;
  }

  Ref<TargetIndicatorBase> targetIndicator;

 private:
  Callback<> OnGoalCompleted;
  bool indicatorRequired = false;
  bool destroyWhenCompleted = false;
  bool isWorking = false;
  BOOST_DESCRIBE_CLASS(StageGoal, (PausableBase), (), (), (indicatorRequired, destroyWhenCompleted))
};

// Runs the other goals on and below its object one after another. They are authored there, so it takes no settings.
class MultiGoal : public StageGoal {
 public:
  bool IsTargetIndicatorRequired() const override;
  // Throws.
  void SetSettings(const StageGoalSettings& _settings) override;
  void StartGoal(Ref<TargetIndicatorBase> _indicator, Callback<> _onGoalCompleted) override;

  Ref<StageGoal> TryGetCurrentGoal() const;

 private:
  void StartNextGoal();

  std::vector<Ref<StageGoal>> goalsToComplete;
  int currentGoalIndex = -1;
  BOOST_DESCRIBE_CLASS(MultiGoal, (StageGoal), (), (), ())
};

}  // namespace Prototypes::Duvodoved::Gameplay
