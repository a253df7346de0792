/*
 * Pays out the rewards of the bosses that a stage has left. The bosses of the remaining goals are
 * gathered into one list, their rewards are dropped, and a delayed callback collects them and then
 * reports completion. With no bosses left, the callback still runs and reports.
 */
#include "game/devtools/helpers/debug_bosses_rewards_giver.h"

#include "game/combat/enemies/enemy.h"
#include "game/framework/time/wait_and_do.h"
#include "game/run/drops/droppers.h"
#include "game/run/drops/reward.h"
#include "game/run/flow/gameplay_manager.h"
#include "game/run/goals/stage_goal_settings.h"
#include "game/run/goals/stage_goals_controller.h"
#include "game/run/stages/gameplay_spawners_controller.h"

namespace Prototypes::Duvodoved::Gameplay {

void DebugBossesRewardsGiver::GiveRemainingBossesRewards(const StageGoalsController& _stageGoalsController,
                                                         Callback<> _onComplete) {
  const std::vector<StageGoalSettings>& goals = _stageGoalsController.GetStageGoalsSettingsHolder()->settings;
  std::vector<Ref<Enemy>> bosses;
  // Starts at the current goal, so with goals of boss A, another kind, and boss B, an index of 1
  // gathers only B. A boss listed in two goals is paid twice.
  for (size_t i = _stageGoalsController.GetCurrentGoalIndex(); i < goals.size(); ++i) {
    if (const DefeatBossGoalSettings* fight = TryGetDefeatBossSettings(goals[i])) {
      bosses.insert(bosses.end(), fight->enemies.begin(), fight->enemies.end());
    }
  }
  GiveRewadsFromEnemies(bosses, std::move(_onComplete));
}

const DefeatBossGoalSettings* DebugBossesRewardsGiver::TryGetDefeatBossSettings(const StageGoalSettings& _settings) {
  // The type is tested first, so settings are converted only for a boss fight.
  if (_settings.goalType != GoalType::BossFight) return nullptr;
  return ToTypeConverter::TryConvertToType<DefeatBossGoalSettings>(_settings.GetSelectedGoalTypeSettings());
}

void DebugBossesRewardsGiver::GiveRewadsFromEnemies(const std::vector<Ref<Enemy>>& _enemies, Callback<> _onComplete) {
  RewardsDropper& dropper = *GameplayManager::GetSpawnController()->GetRewardsDropper();
  std::vector<Ref<Reward>> rewards;
  for (const Ref<Enemy>& enemy : _enemies) {
    // Empty references and enemies without drop settings give nothing.
    if (!enemy || !enemy->GetRewardsDropSettings()) continue;
    const auto dropped = dropper.DropRewards(enemy->GetRewardsDropSettings()->GetRewards(), Vec3(0));
    rewards.insert(rewards.end(), dropped.begin(), dropped.end());
  }

  // Collecting a reward also hides it and returns it to its pool.
  const auto collect = [rewards, _onComplete] {
    for (const Ref<Reward>& reward : rewards) reward->ForceCollectReward();
    _onComplete();
  };
  WaitAndDo::Instance().Wait(0, {dropper, collect});
}

}  // namespace Prototypes::Duvodoved::Gameplay
