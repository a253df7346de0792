#pragma once

#include <memory>

#include "game/combat/grid/grid_settings.h"

namespace engine {
class Button;
class TextField;
class Toggle;
}  // namespace engine

namespace Prototypes::Tests::PerformanceTest {

class Enemy;

// Strews enemies over a square, as its own children.
class EnemySpawner : public Component {
 public:
  void SpawnAmount(int _amount, bool _useQuadtree);
  // The lowest and the highest coordinate, on x and z alike.
  void SetSpawnRange(const Vec2& _range) { spawnRange = _range; }

 private:
  void Spawn(bool _useQuadtree);

  Ref<Enemy> enemyPrefab;
  Vec2 spawnRange;
  BOOST_DESCRIBE_CLASS(EnemySpawner, (Component), (), (), (enemyPrefab, spawnRange))
};

// Asks how large the crowd shall be. It stays open until it is given a whole number.
class EnemiesAmountPopup : public Component {
  void OnCreate() override;
  void Run();

  Ref<TextField> inputField;
  Ref<Toggle> useQuadtreeToggle;
  Ref<Button> runButton;
  Ref<EnemySpawner> enemiesSpawner;
  BOOST_DESCRIBE_CLASS(EnemiesAmountPopup, (Component), (), (),
                       (inputField, useQuadtreeToggle, runButton, enemiesSpawner))
};

// Loads the running scene afresh when its button is clicked.
class Restarter : public Component {
  void OnCreate() override;

  Ref<Button> button;
  BOOST_DESCRIBE_CLASS(Restarter, (Component), (), (), (button))
};

// Sets the budget of direction updates in a scene that has no grid to do so. Without one, nobody may steer.
class DirectionUpdateBudget : public Component {
  void OnCreate() override;

  std::shared_ptr<Duvodoved::Gameplay::OptimizationSettings> optimizationSettings;
  BOOST_DESCRIBE_CLASS(DirectionUpdateBudget, (Component), (), (), (optimizationSettings))
};

}  // namespace Prototypes::Tests::PerformanceTest
