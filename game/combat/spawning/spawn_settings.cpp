/*
 * Resolves spawn settings into the seconds between spawns and a randomly picked enemy template.
 */
#include "game/combat/spawning/spawn_settings.h"

namespace Prototypes::Duvodoved::Gameplay {

float SpawnSettings::GetSpawnInterval() const {
  switch (spawnIntervalType) {
    case SpawnIntervalType::Slow:
      return 1;
    case SpawnIntervalType::Medium:
      return 0.5f;
    case SpawnIntervalType::Fast:
      return 0.1f;
    case SpawnIntervalType::Custom:
      return spawnInterval;
  }
  // Reached only when the stored value matches none of the enum's names; the fallback equals the
  // slow interval.
  Logger::LogError(fmt::format("Spawn interval value for type {}, not found", static_cast<int>(spawnIntervalType)));
  return 1;
}

Ref<Enemy> EnemySpawnSettings::GetEnemyToSpawnPrefab() const {
  return enemies.empty() ? Ref<Enemy>() : enemies[Random::Range(0, static_cast<int>(enemies.size()))];
}

}  // namespace Prototypes::Duvodoved::Gameplay
