#pragma once

#include <vector>

#include "game/framework/foundation.h"

namespace Prototypes::Duvodoved::Gameplay {

class Enemy;
class StageGoalsController;
struct DefeatBossGoalSettings;
struct StageGoalSettings;

// For the cheat that completes a stage: gives the player what the bosses still to be beaten would have dropped.
class DebugBossesRewardsGiver {
 public:
  // The current goal counts too. On a later frame the rewards are collected and `_onComplete`, if any, is called.
  static void GiveRemainingBossesRewards(const StageGoalsController& _stageGoalsController, Callback<> _onComplete);

 private:
  // Null for any other goal.
  static const DefeatBossGoalSettings* TryGetDefeatBossSettings(const StageGoalSettings& _settings);
  static void GiveRewadsFromEnemies(const std::vector<Ref<Enemy>>& _enemies, Callback<> _onComplete);
};

}  // namespace Prototypes::Duvodoved::Gameplay
