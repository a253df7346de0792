#pragma once

#include "game/framework/shell/scene_changer.h"
#include "game/meta/missions/main_menu_mission_base.h"

namespace Prototypes::Missions {

class SceneLoadDetector;

// Counts every stage won, for the first time or again.
class CompleteAnyStageMission : public ListeningMission {
 public:
  int GetRequiredAmount() const override { return requiredAmount; }

 private:
  void SetListenerState(bool _enabled) override;

  int requiredAmount = 0;
  BOOST_DESCRIBE_CLASS(CompleteAnyStageMission, (ListeningMission), (), (), (requiredAmount))
};

// Base of the missions about the newest stage. Once every stage is won they are withdrawn, unless already completed.
class LastStageMission : public ListeningMission {
 public:
  bool IsAllowedToUse() const override;

 private:
  BOOST_DESCRIBE_CLASS(LastStageMission, (ListeningMission), (), (), ())
};

// Counts the stages won for the first time.
class CompleteLastStageMission : public LastStageMission {
 public:
  int GetRequiredAmount() const override { return requiredAmount; }

 private:
  void SetListenerState(bool _enabled) override;

  int requiredAmount = 0;
  BOOST_DESCRIBE_CLASS(CompleteLastStageMission, (LastStageMission), (), (), (requiredAmount))
};

// Counts the runs started on the newest stage, however they end.
class PlayLastStageMission : public LastStageMission {
 public:
  int GetRequiredAmount() const override { return requiredTimesToPlayLastStage; }

 private:
  void SetListenerState(bool _enabled) override;
  void SceneChanged(SceneType _sceneType);
  void CheckStage();

  int requiredTimesToPlayLastStage = 0;
  BOOST_DESCRIBE_CLASS(PlayLastStageMission, (LastStageMission), (), (), (requiredTimesToPlayLastStage))
};

// Counts kills in memory, so that none of them writes the save, and adds them up once the run's scene has been left.
// They are lost if the game ends during the run.
class DefeatEnemiesMission : public ListeningMission {
 public:
  int GetRequiredAmount() const override { return enemiesAmountToDefeat; }

 protected:
  virtual void SetEnemyDeadListenerState(bool _enabled);
  void EnemyDefeated() { ++enemiesDefeated; }

 private:
  void SetListenerState(bool _enabled) override;
  void GameplaySceneLeft();

  int enemiesAmountToDefeat = 0;
  Ref<SceneLoadDetector> gameplaySceneLoadDetector;
  int enemiesDefeated = 0;
  BOOST_DESCRIBE_CLASS(DefeatEnemiesMission, (ListeningMission), (), (), (enemiesAmountToDefeat))
};

// Counts the bosses of the stages' boss goals, held in memory like the kills until the run is left.
class DefeatBossesMission : public DefeatEnemiesMission {
 private:
  void SetEnemyDeadListenerState(bool _enabled) override;

  BOOST_DESCRIBE_CLASS(DefeatBossesMission, (DefeatEnemiesMission), (), (), ())
};

}  // namespace Prototypes::Missions
