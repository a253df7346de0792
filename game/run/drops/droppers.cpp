/*
 * Turns enemy deaths and elapsed play time into pickups. RewardsDropper and
 * ExperienceDropRequester listen to the static Enemy::OnDeadGlobal while they are enabled, and
 * HealthPacksSpawner goes by its own timer. Rewards and health packs share SpawnReward, which
 * takes an object from the factory and sees to its return, while experience is left to its
 * controller.
 */
#include "game/run/drops/droppers.h"

#include "game/combat/enemies/enemy.h"
#include "game/combat/experience/experience_controller.h"
#include "game/combat/player/player.h"
#include "game/combat/spawning/gameplay_positions_getter.h"
#include "game/framework/pools/main_factory.h"
#include "game/run/drops/pickups.h"
#include "game/run/flow/gameplay_manager.h"

namespace Prototypes::Duvodoved::Gameplay {
namespace {

// A pickup from its pool, which goes back there when it has been collected.
Reward& SpawnReward(const Component& _spawner, Ref<Reward> _prefab, const Vec3& _position,
                    const std::shared_ptr<RewardSettings>& _settings) {
  Reward& reward = MainFactory::Instance()->GetPrefabProduct(_prefab);
  reward.GetObject().SetActive(true);
  reward.Initialize(_position, _settings);
  reward.OnCollected.Add(_spawner, [&_spawner](Reward& _collected) {
    // The same object comes out of the pool again, so a handler left on it would add up with the
    // next one and free it more than once.
    _collected.OnCollected.Remove(_spawner);
    _collected.GetObject().SetActive(false);
    MainFactory::Instance()->MakePrefabProductFree(_collected);
  });
  return reward;
}

}  // namespace

std::vector<Ref<Reward>> RewardsDropper::DropRewards(const RewardSettingsList& _rewards, const Vec3& _position) {
  std::vector<Ref<Reward>> dropped;
  for (const std::shared_ptr<RewardSettings>& settings : _rewards) {
    if (!settings || !settings->RewardPrefab) {
      Logger::LogError("A drop table lists a reward without a template");
      continue;
    }
    // Keeps pickups of one drop from starting at the same point: the first is at the position
    // itself, the third 0.002 behind it. Skipped entries leave no gap, as only spawned pickups are
    // counted.
    const Vec3 position = _position - FORWARD * (0.001f * static_cast<float>(dropped.size()));
    // Raised once the reward is initialised, so a listener may already send it to the player.
    OnRewardDropped.Raise(*dropped.emplace_back(SpawnReward(*this, settings->RewardPrefab, position, settings)));
  }
  return dropped;
}

void RewardsDropper::DropEnemyRewards(const Enemy& _enemy) {
  if (const auto& drops = _enemy.GetRewardsDropSettings())
    DropRewards(drops->GetRewards(), _enemy.GetTransform().GetPosition());
}

void RewardsDropper::OnEnable() { Enemy::OnDeadGlobal.Add(this, &RewardsDropper::DropEnemyRewards); }

void RewardsDropper::OnDisable() { Enemy::OnDeadGlobal.Remove(this); }

void HealthPacksSpawner::SetPauseState(bool _pauseState) {
  PausableBase::SetPauseState(_pauseState);
  // The timer is held as well, so time spent in a pause does not count towards the interval.
  _pauseState ? nextHealthPackSpawnTimer.Pause() : nextHealthPackSpawnTimer.Continue();
}

void HealthPacksSpawner::OnUpdate() {
  // A timer that was never started counts as completed, which is what brings the first pack
  // without a wait.
  if (isPaused || !nextHealthPackSpawnTimer.IsCompleted()) return;
  nextHealthPackSpawnTimer.WaitFor(spawnInterval);
  const Transform& player = GameplayManager::Instance()->GetPlayer()->GetTransform();
  // No settings are passed, so the pack keeps the restore percentage it already has.
  SpawnReward(*this, healthPackPrefab, GameplayPositionsGetter::GetRandomPositionAroundOrigin(player, false), nullptr);
}

void ExperienceDropRequester::OnEnable() { Enemy::OnDeadGlobal.Add(this, &ExperienceDropRequester::EnemyDead); }

void ExperienceDropRequester::OnDisable() { Enemy::OnDeadGlobal.Remove(this); }

void ExperienceDropRequester::EnemyDead(Enemy& _enemy) {
  experienceController->SpawnExperience(_enemy.GetExperienceAmount(), _enemy.GetTransform().GetPosition(),
                                        GameplayManager::Instance()->GetPlayer());
}

}  // namespace Prototypes::Duvodoved::Gameplay
