#pragma once

#include <memory>
#include <vector>

#include "game/framework/foundation.h"

namespace Prototypes::Duvodoved::Gameplay {

class Enemy;
struct GameplayChestSettings;

BOOST_DEFINE_ENUM_CLASS(SpawnType, OneByOne, Group)
BOOST_DEFINE_ENUM_CLASS(StageIntensity, Normal, Intense, Boss)

// How enemies are placed, how often, and how many at a time.
struct SpawnSettings {
  enum class SpawnIntervalType { Slow, Medium, Fast, Custom };
  BOOST_DESCRIBE_NESTED_ENUM(SpawnIntervalType, Slow, Medium, Fast, Custom)

  // In seconds: 1, 0.5, 0.1, or the custom one.
  float GetSpawnInterval() const;

  SpawnType spawnType = SpawnType::OneByOne;
  SpawnIntervalType spawnIntervalType = SpawnIntervalType::Slow;
  float spawnInterval = 0;
  int minSpawnAmount = 3;
  // A step stays below it, unless the two amounts are equal.
  int maxSpawnAmount = 5;
  BOOST_DESCRIBE_CLASS(SpawnSettings, (), (spawnType, spawnIntervalType, spawnInterval, minSpawnAmount, maxSpawnAmount),
                       (), ())
};

// The enemies of one phase, all equally likely, and how they come.
struct EnemySpawnSettings {
  // Empty when there are none.
  Ref<Enemy> GetEnemyToSpawnPrefab() const;

  std::vector<Ref<Enemy>> enemies;
  SpawnSettings spawnSettings;
  BOOST_DESCRIBE_CLASS(EnemySpawnSettings, (), (enemies, spawnSettings), (), ())
};

// An entry of a table of thresholds; see SpawnerSettings::GetRandomByChance.
template <class T>
struct IContainsChance {
  virtual ~IContainsChance() = default;
  virtual float GetSpawnChance() const = 0;
  virtual T GetObject() const = 0;
};

// An enemy template with its threshold.
struct EnemiesByChance : IContainsChance<Ref<Enemy>> {
  float GetSpawnChance() const override { return chance; }
  Ref<Enemy> GetObject() const override { return enemyPrefab; }

  Ref<Enemy> enemyPrefab;
  float chance = 0;
  BOOST_DESCRIBE_CLASS(EnemiesByChance, (), (enemyPrefab, chance), (), ())
};

// A way of spawning with its threshold.
struct SpawnSettingsByChance : IContainsChance<SpawnSettings> {
  float GetSpawnChance() const override { return spawnChance; }
  SpawnSettings GetObject() const override { return spawnSettings; }

  SpawnSettings spawnSettings;
  float spawnChance = 0;
  BOOST_DESCRIBE_CLASS(SpawnSettingsByChance, (), (spawnSettings, spawnChance), (), ())
};

// One phase of a stage's timeline: how long it lasts, its enemies and chests, and how wild its music is.
struct SpawnerSettings : DataAsset {
  const SpawnSettings& GetRandomSpawnSettings() const { return enemySpawnSettings.spawnSettings; }

  // Chances are thresholds, not weights: the first entry that reaches a draw from 0 to the largest chance wins, so only
  // a table in ascending order can give every entry. An empty table gives a default and an error.
  template <class Entry>
  static auto GetRandomByChance(const std::vector<Entry>& _chances) -> decltype(_chances.front().GetObject()) {
    if (_chances.empty()) {
      Logger::LogError("Can't draw by chance from an empty list");
      return {};
    }
    float largest = 0;
    for (const Entry& entry : _chances) largest = std::max(largest, entry.GetSpawnChance());
    const float draw = Random::Range(0.0f, largest);
    for (const Entry& entry : _chances) {
      if (entry.GetSpawnChance() >= draw) return entry.GetObject();
    }
    return _chances.front().GetObject();
  }

  // In seconds.
  float Duration = 0;
  EnemySpawnSettings enemySpawnSettings;
  std::shared_ptr<GameplayChestSettings> SegmentChestSettings;
  StageIntensity Intensity = StageIntensity::Normal;
  BOOST_DESCRIBE_CLASS(SpawnerSettings, (DataAsset), (Duration, enemySpawnSettings, SegmentChestSettings, Intensity),
                       (), ())
};

}  // namespace Prototypes::Duvodoved::Gameplay
