#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/combat/spawning/enemy_spawners.h"
#include "game/framework/core/pauser.h"
#include "game/framework/time/timer.h"

namespace Prototypes::Duvodoved::Gameplay {

// Brings the crowd into play by the running phase's settings, and returns the dead and the deactivated to their pools.
// Bosses that a goal places are none of its business.
class EnemySpawnController : public PausableBase {
 public:
  // Tested before each step, so a step may pass it.
  static constexpr int MAX_ACTIVE_ENEMIES_AMOUNT = 300;

  // The first call also initialises it.
  void SetSpawnSettings(const EnemySpawnSettings& _settings);
  void Initialize(const EnemySpawnSettings& _settings);
  void RunSpawnSettings(const EnemySpawnSettings& _settings);
  void SetForceStopEnemiesSpawn(bool _stop) { spawnForceStop = _stop; }
  void UpdateEnemiesSpawn();

  // A live enemy from the template's pool, whatever the cap; the caller places it.
  Enemy& GetEnemy(Ref<Enemy> _enemyPrefab);
  void EnemyRespawnRequest(Enemy& _enemy);

  // They die over the next frames.
  void KillAllEnemies();
  void KillAllEnemiesOnScreen();

  // In the order of spawning.
  const std::vector<Ref<Enemy>>& GetActiveEnemies() const { return activeEnemies; }
  int GetActiveEnemiesAmount() const { return static_cast<int>(activeEnemies.size()); }
  bool IsMaxActiveEnemiesAmountReached() const { return GetActiveEnemiesAmount() >= MAX_ACTIVE_ENEMIES_AMOUNT; }

 private:
  void OnUpdate() override;

  void TrySpawnEnemyByTimer();
  void SpawnEnemies(const SpawnSettings& _settings, int _requiredAmount);
  EnemySpawnerBase* TryGetSpawner(SpawnType _type) const;
  void ReleaseEnemy(Enemy& _enemy);

  std::map<SpawnType, std::unique_ptr<EnemySpawnerBase>> spawnersDictionary;
  EnemySpawnSettings activeSettings;
  PausableTimer nextEnemySpawnTimer{"Next enemy spawn timer"};
  std::vector<Ref<Enemy>> activeEnemies;
  bool spawnForceStop = false;
  bool isInitialized = false;
  BOOST_DESCRIBE_CLASS(EnemySpawnController, (PausableBase), (), (), ())
};

}  // namespace Prototypes::Duvodoved::Gameplay
