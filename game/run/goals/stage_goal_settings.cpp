/*
 * Selects the settings record that matches a goal's type, and filters a stage's goals by type. The
 * selected record is a pointer into the settings object and lives only as long as it, while the
 * filter returns copies in their original order.
 */
#include "game/run/goals/stage_goal_settings.h"

#include "platform/text/enum_names.h"

namespace Prototypes::Duvodoved::Gameplay {

const SettingsBase* StageGoalSettings::GetSelectedGoalTypeSettings() const {
  switch (goalType) {
    case GoalType::GoToTarget:
      return &goToTargetGoalSettings;
    case GoalType::BossFight:
      // This record derives from DefeatEnemyGoalSettings, so a conversion to either type succeeds.
      return &bossFightGoalSettings;
    case GoalType::SurviveTime:
      return &surviveTimeGoalSettings;
  }
  Logger::LogError("Stage settings for type " + platform::EnumName(goalType) + " not implemented");
  return nullptr;
}

std::vector<StageGoalSettings> StageGoalSettingsHolder::GetSettignsOfType(GoalType _goalType) const {
  std::vector<StageGoalSettings> found = settings;
  std::erase_if(found, [&](const StageGoalSettings& _goal) { return _goal.goalType != _goalType; });
  return found;
}

}  // namespace Prototypes::Duvodoved::Gameplay
