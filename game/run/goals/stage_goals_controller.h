#pragma once

#include <memory>
#include <vector>

#include "game/run/goals/stage_goal.h"

namespace Prototypes::Duvodoved::Gameplay {

// Makes a goal from its settings, by the template of its type.
class StageGoalFactory : public Component {
 public:
  struct GoalsPrefabsByType {
    GoalType goalType = GoalType::GoToTarget;
    Ref<StageGoal> goalPrefab;
    BOOST_DESCRIBE_CLASS(GoalsPrefabsByType, (), (goalType, goalPrefab), (), ())
  };

  // Empty, with errors, for a type without a template.
  Ref<StageGoal> CreateGoal(const StageGoalSettings& _settings) const;

 private:
  std::vector<GoalsPrefabsByType> goalsPrefabsByType;
  BOOST_DESCRIBE_CLASS(StageGoalFactory, (Component), (), (), (goalsPrefabsByType))
};

BOOST_DEFINE_ENUM_CLASS(TargetIndicatorType, Arrow, Compass)

// Which kind of indicator the run uses, and where each kind goes.
struct TargetIndicatorSpawner {
  struct TargetIndicatorPrefabsSettings {
    Ref<TargetIndicatorBase> indicatorPrefab;
    Ref<Transform> spawnParent;
    BOOST_DESCRIBE_CLASS(TargetIndicatorPrefabsSettings, (), (indicatorPrefab, spawnParent), (), ())
  };

  Ref<TargetIndicatorBase> Spawn() const;

  TargetIndicatorType targetIndicatorTypeToUse = TargetIndicatorType::Arrow;
  TargetIndicatorPrefabsSettings arrowTargetIndicatorPrefab;
  TargetIndicatorPrefabsSettings compassTargetIndicatorPrefab;
  BOOST_DESCRIBE_CLASS(TargetIndicatorSpawner, (),
                       (targetIndicatorTypeToUse, arrowTargetIndicatorPrefab, compassTargetIndicatorPrefab), (), ())
};

// Runs a stage's goals one at a time. The next is made and started within the call in which the last one completes. A
// goal that cannot be made is skipped.
class StageGoalsController : public Component {
 public:
  // Also spawns the run's one indicator.
  void Initialize(std::shared_ptr<StageGoalSettingsHolder> _holder);
  void StartFirstGoal();
  void StartCustomFirstGoal(int _startGoalID, const StageGoalSettings& _customSettings);

  // The one started last; empty, with an error, when there is none.
  Ref<StageGoal> GetCurrentGoal() const;
  // After the last goal, the number of goals.
  int GetCurrentGoalIndex() const { return currentGoalID; }
  const std::shared_ptr<StageGoalSettingsHolder>& GetStageGoalsSettingsHolder() const {
    return stageGoalSettingsHolder;
  }

  Ref<TargetIndicatorBase> GetTargetIndicator(bool _showError = true) const;
  template <class T>
  Ref<T> TryGetTargetIndicatorOfType() const {
    return GetTargetIndicator().As<T>();
  }

  Event<StageGoal&> OnNewGoalStarted;
  Event<StageGoal&> OnGoalCompleted;
  Event<> OnAllGoalsCompleted;

 private:
  void StartGoal(const StageGoalSettings& _settings);
  void CurrentGoalCompleted();

  Ref<StageGoalFactory> stageGoalsFactory;
  TargetIndicatorSpawner targetIndicatorSpawner;
  Ref<TargetIndicatorBase> spawnedTargetIndicator;
  std::shared_ptr<StageGoalSettingsHolder> stageGoalSettingsHolder;
  Ref<StageGoal> currentGoal;
  int currentGoalID = 0;
  BOOST_DESCRIBE_CLASS(StageGoalsController, (Component), (), (), (stageGoalsFactory, targetIndicatorSpawner))
};

}  // namespace Prototypes::Duvodoved::Gameplay
