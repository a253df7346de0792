#pragma once

#include <memory>

#include "game/framework/core/class_updater.h"
#include "game/framework/time/timer.h"

namespace Prototypes::Duvodoved::Gameplay {

struct GameplayChestSettings;
using ChestSettingsPtr = std::shared_ptr<GameplayChestSettings>;

// One way of deciding when chests come. They appear out of sight, ahead of where the player has been heading.
class ChestSpawnerBase : public Tracked {
 public:
  virtual void StartSpawner(ChestSettingsPtr _settings) = 0;
  // At the start of each later phase.
  virtual void UpdateSpawnerSettings(ChestSettingsPtr _settings) = 0;
  virtual void ForcedSpawnChest() = 0;

  bool IsSpawnAllowed() const { return isSpawnAllowed; }
  void SetSpawnState(bool _allowed) { isSpawnAllowed = _allowed; }

 protected:
  virtual Vec3 GetNewChestPosition() const;
  void SpawnChest(const ChestSettingsPtr& _settings);

 private:
  bool isSpawnAllowed = true;
};

// A chest after every interval of play. One that falls due while spawning is forbidden comes as soon as it is allowed.
class ChestByIntervalSpawner : public ChestSpawnerBase, public IUpdatable {
 public:
  explicit ChestByIntervalSpawner(float _spawnInterval) : spawnInterval(_spawnInterval) {}

  void StartSpawner(ChestSettingsPtr _settings) override;
  void StopSpawner() { SetClassUpdateState(false); }
  void UpdateSpawnerSettings(ChestSettingsPtr _settings) override { chestSettings = std::move(_settings); }
  void ForcedSpawnChest() override { SpawnChest(chestSettings); }

  void Update() override;
  std::string GetDebugIdentifier() const override { return "Chest by interval spawner"; }

 private:
  PausableTimer nextChestPackSpawnTimer{"Next gameplay chest spawn timer"};
  ChestSettingsPtr chestSettings;
  float spawnInterval;
};

// A chest at the start of each phase, unless spawning is forbidden just then.
class OneChestSpawner : public ChestSpawnerBase {
 public:
  void StartSpawner(ChestSettingsPtr _settings) override;
  void UpdateSpawnerSettings(ChestSettingsPtr _settings) override;
  void ForcedSpawnChest() override { SpawnChest(lastChestSettings); }

 private:
  ChestSettingsPtr lastChestSettings;
};

// Runs the chosen spawner on the phases' chest settings. With both flags set the interval wins; with neither, no chest
// ever comes.
class ChestSpawnController : public PausableBase {
 public:
  void SetSpawnSettings(ChestSettingsPtr _settings);
  void SetChestSpawnAllowedState(bool _allowed);

 private:
  bool useSpawnByInterval = false;
  bool useOneChestSpawn = false;
  std::unique_ptr<ChestSpawnerBase> activeSpawner;
  BOOST_DESCRIBE_CLASS(ChestSpawnController, (PausableBase), (), (), (useSpawnByInterval, useOneChestSpawn))
};

}  // namespace Prototypes::Duvodoved::Gameplay
