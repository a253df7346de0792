#pragma once

#include <memory>

#include "engine/audio/audio_names.h"
#include "game/run/drops/rewards_collector.h"
#include "game/run/goals/defeat_enemy_goal.h"

namespace Prototypes::Kingdom {
class KingdomVillagerData;
}

namespace Prototypes::Duvodoved::Gameplay {

class Portal;
class VillagerCage;

// A boss comes out of a portal and is fought in an arena; afterwards the player walks up to the portal and closes it. A
// final boss that is beaten for the first time also gives up a caged villager, and its drops are gathered for the
// player.
class DefeatBossGoal : public DefeatEnemyToCompleteGoal {
 public:
  void SetSettings(const StageGoalSettings& _settings) override;
  void StartGoal(Ref<TargetIndicatorBase> _indicator, Callback<> _onGoalCompleted) override;

  // Empty once it is dead.
  Ref<Enemy> TryGetBoss() const { return boss; }
  Ref<Portal> GetPortal() const { return portal; }

  void CollectDroppedRewards(Callback<> _onComplete) {
    rewardsCollector.CollectDetectedRewards(std::move(_onComplete));
  }
  void SetDroppedRewardsDetectionState(bool _enabled) { rewardsCollector.SetDroppedRewardsDetectionState(_enabled); }

  static inline Event<Enemy&> OnBossDefeated;

 private:
  void OnFirstFrame() override;
  void StartFight() override;
  void EnemyDead(Enemy& _enemy) override;
  void TryCompleteGoal() override {}
  void GoalCompleted() override;

  void StartBossAppearance();
  void StartClosingSequence();
  std::shared_ptr<Kingdom::KingdomVillagerData> FindVillager() const;
  void PortalClosed();
  Routine AnnounceVillager();
  void CompleteShortly();

  Ref<Portal> portal;
  Ref<VillagerCage> cage;
  AudioState intensityState;
  AudioEvent _bossAppearSFX;
  AudioEvent _bossDefeatSFX;

  bool isFinalBoss = false;
  bool teleportToPlayerPosition = false;
  std::shared_ptr<Kingdom::KingdomVillagerData> villagerData;  // Null unless the cage holds someone.
  Ref<Enemy> boss;
  AudioId savedStageIntensity = 0;
  RewardsCollector rewardsCollector;
  BOOST_DESCRIBE_CLASS(DefeatBossGoal, (DefeatEnemyToCompleteGoal), (), (),
                       (portal, cage, intensityState, _bossAppearSFX, _bossDefeatSFX))
};

}  // namespace Prototypes::Duvodoved::Gameplay
