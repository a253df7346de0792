#pragma once

#include <vector>

#include "game/framework/time/timer.h"
#include "game/run/drops/reward_settings.h"

namespace Prototypes::Duvodoved::Gameplay {

class Enemy;
class ExperienceController;
class HealthPack;

// Drops the pickups of dying enemies and opening chests.
class RewardsDropper : public Component {
 public:
  std::vector<Ref<Reward>> DropRewards(const RewardSettingsList& _rewards, const Vec3& _position);
  void DropEnemyRewards(const Enemy& _enemy);

  static inline Event<Reward&> OnRewardDropped;

 private:
  void OnEnable() override;
  void OnDisable() override;

  BOOST_DESCRIBE_CLASS(RewardsDropper, (Component), (), (), ())
};

// Puts a health pack just outside the view on the run's first frame, and again after every interval of play.
class HealthPacksSpawner : public PausableBase {
 public:
  void SetPauseState(bool _pauseState) override;

 private:
  void OnUpdate() override;

  float spawnInterval = 0;
  Ref<HealthPack> healthPackPrefab;
  Timer nextHealthPackSpawnTimer;
  BOOST_DESCRIBE_CLASS(HealthPacksSpawner, (PausableBase), (), (), (spawnInterval, healthPackPrefab))
};

// Has every dying enemy leave its experience behind.
class ExperienceDropRequester : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;
  void EnemyDead(Enemy& _enemy);

  Ref<ExperienceController> experienceController;
  BOOST_DESCRIBE_CLASS(ExperienceDropRequester, (Component), (), (), (experienceController))
};

}  // namespace Prototypes::Duvodoved::Gameplay
