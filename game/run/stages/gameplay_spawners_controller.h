#pragma once

#include <memory>
#include <vector>

#include "game/combat/spawning/spawn_settings.h"
#include "game/framework/time/timer.h"
#include "game/run/resume/stage_progress_data.h"

namespace Prototypes::Duvodoved::Gameplay {

class ChestSpawnController;
class DamageTextSpawner;
class EnemySpawnController;
class RewardsDropper;

// The stage's timeline. It hands each phase in turn to the enemy and chest spawners and sets the music's intensity; the
// last phase repeats. Phases count the run's time, not the time spent paused or in an arena.
class GameplaySpawnersController : public Component {
 public:
  // `_record` is null for a fresh run.
  void Init(std::vector<std::shared_ptr<SpawnerSettings>> _spawnSettings, const StageProgressData* _record);
  void SetProgressSave(StageProgressData& _record) const;

  PausableTimer& GetNextSettingsStartTimer() { return nextSettingsStartTimer; }
  // Null before the first phase.
  const std::shared_ptr<SpawnerSettings>& GetActiveSettings() const { return activeSettings; }

  Ref<EnemySpawnController> GetEnemySpawnController() const { return enemySpawnController; }
  Ref<ChestSpawnController> GetChestSpawnController() const { return chestSpawnController; }
  Ref<RewardsDropper> GetRewardsDropper() const { return rewardsDropper; }
  Ref<DamageTextSpawner> GetDamageTextSpawner() const { return damageTextSpawner; }

  Event<const SpawnerSettings&> OnNewSpawnerSettingsStarted;

 private:
  void OnUpdate() override;

  void StartNextSettings();
  void StartSettings(int _index, float _seconds);
  void UpdateIntensity(StageIntensity _intensity);

  Ref<EnemySpawnController> enemySpawnController;
  Ref<ChestSpawnController> chestSpawnController;
  Ref<RewardsDropper> rewardsDropper;
  Ref<DamageTextSpawner> damageTextSpawner;

  StageIntensity currentIntensity = StageIntensity::Normal;
  PausableTimer nextSettingsStartTimer{"Next spawn settings start timer"};
  std::vector<std::shared_ptr<SpawnerSettings>> spawnSettings;
  std::shared_ptr<SpawnerSettings> activeSettings;
  int currentSettingsIndex = -1;
  bool isInitialized = false;
  BOOST_DESCRIBE_CLASS(GameplaySpawnersController, (Component), (), (),
                       (enemySpawnController, chestSpawnController, rewardsDropper, damageTextSpawner))
};

}  // namespace Prototypes::Duvodoved::Gameplay
