#pragma once

#include <optional>

#include "game/combat/spawning/enemy_spawners.h"
#include "game/framework/core/pauser.h"

namespace Prototypes::Duvodoved::Gameplay {

// A spawner that needs no timeline: single enemies ever more often, and ever larger waves. It returns every enemy that
// dies anywhere to its pool, so it must never share a scene with an EnemySpawnController.
class EnemySpawner : public PausableBase {
 private:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  void SpawnWave();
  static Enemy& GetEnemy(Ref<Enemy> _enemyPrefab);

  Ref<Enemy> enemyPrefab;
  float enemySpawnInterval = 3;
  float enemySpawnMinInterval = 0.2f;
  float enemyWaveSpawnInterval = 10;
  int enemyWaveSize = 10;
  int enemyWaveMaxSize = 40;

  std::optional<EnemyGroupSpawner> placer;
  // Seconds since the last single spawn and the last wave.
  Duration enemyspawnTimer;
  Duration enemyWaveSpawnTimer;
  BOOST_DESCRIBE_CLASS(EnemySpawner, (PausableBase), (), (),
                       (enemyPrefab, enemySpawnInterval, enemySpawnMinInterval, enemyWaveSpawnInterval, enemyWaveSize,
                        enemyWaveMaxSize))
};

}  // namespace Prototypes::Duvodoved::Gameplay
