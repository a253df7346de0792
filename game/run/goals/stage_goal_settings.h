#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/framework/core/settings_base.h"

namespace Prototypes::Duvodoved::Gameplay {

class BorderSettings;
class Enemy;

BOOST_DEFINE_ENUM_CLASS(GoalType, GoToTarget, BossFight, SurviveTime)

struct EnterToCompleteGoalSettings : SettingsBase {
  struct TargetSettings {
    Ref<Object> targetPrefab;
    BOOST_DESCRIBE_CLASS(TargetSettings, (), (targetPrefab), (), ())
  };

  Vec3 targetPosition;
  bool spawnTarget = false;
  TargetSettings targetSettings;
  BOOST_DESCRIBE_CLASS(EnterToCompleteGoalSettings, (SettingsBase), (targetPosition, spawnTarget, targetSettings), (),
                       ())
};

struct SurviveTimeGoalSettings : SettingsBase {
  float timeToSurvive = 0;
  BOOST_DESCRIBE_CLASS(SurviveTimeGoalSettings, (SettingsBase), (timeToSurvive), (), ())
};

struct DefeatEnemyGoalSettings : SettingsBase {
  std::vector<Ref<Enemy>> enemies;
  std::shared_ptr<BorderSettings> borderSettings;
  // The arena's centre.
  Vec3 goalPosition;
  BOOST_DESCRIBE_CLASS(DefeatEnemyGoalSettings, (SettingsBase), (enemies, borderSettings, goalPosition), (), ())
};

struct DefeatBossGoalSettings : DefeatEnemyGoalSettings {
  // Puts the arena around the player instead.
  bool teleportToPlayerPosition = false;
  bool isFinalBoss = false;
  BOOST_DESCRIBE_CLASS(DefeatBossGoalSettings, (DefeatEnemyGoalSettings), (teleportToPlayerPosition, isFinalBoss), (),
                       ())
};

// One goal of a stage. Its type says which of the three records counts.
struct StageGoalSettings {
  // Null, with an error, for a type that has no record.
  const SettingsBase* GetSelectedGoalTypeSettings() const;

  // A note for designers.
  std::string description;
  bool targetIndicatorRequired = false;
  bool destroyWhenComplete = false;
  GoalType goalType = GoalType::GoToTarget;
  EnterToCompleteGoalSettings goToTargetGoalSettings;
  DefeatBossGoalSettings bossFightGoalSettings;
  SurviveTimeGoalSettings surviveTimeGoalSettings;
  BOOST_DESCRIBE_CLASS(StageGoalSettings, (),
                       (description, targetIndicatorRequired, destroyWhenComplete, goalType, goToTargetGoalSettings,
                        bossFightGoalSettings, surviveTimeGoalSettings),
                       (), ())
};

// A stage's goals in order of play.
class StageGoalSettingsHolder : public DataAsset {
 public:
  std::vector<StageGoalSettings> GetSettignsOfType(GoalType _goalType) const;

  std::vector<StageGoalSettings> settings;
  BOOST_DESCRIBE_CLASS(StageGoalSettingsHolder, (DataAsset), (settings), (), ())
};

}  // namespace Prototypes::Duvodoved::Gameplay
