#pragma once

#include <memory>
#include <vector>

#include "game/run/goals/stage_goal.h"

namespace Prototypes::Duvodoved::Gameplay {

class HealthBar;

// Closes an arena around the player and some enemies, and is completed when they are all dead.
class DefeatEnemyToCompleteGoal : public StageGoal {
 public:
  void SetSettings(const StageGoalSettings& _settings) override;
  void StartGoal(Ref<TargetIndicatorBase> _indicator, Callback<> _onGoalCompleted) override;

 protected:
  // A stage's first goal is started before the arena, the spawners and the clocks exist, so this waits for them.
  virtual void StartFight();
  virtual void EnemyDead(Enemy& _enemy);
  virtual void TryCompleteGoal();
  void GoalCompleted() override;

  std::vector<Ref<Enemy>> spawnedEnemies;

 private:
  void SpawnEnemies();
  float GetMeanHealth() const;

  std::shared_ptr<BorderSettings> borderSettings;
  std::vector<Ref<Enemy>> enemiesToDefeatPrefabs;
  Ref<HealthBar> enemiesGeneralHealthBar;
  BOOST_DESCRIBE_CLASS(DefeatEnemyToCompleteGoal, (StageGoal), (), (), (borderSettings, enemiesToDefeatPrefabs))
};

}  // namespace Prototypes::Duvodoved::Gameplay
