#pragma once

#include <functional>
#include <vector>

#include "game/combat/spawning/spawn_settings.h"

namespace Prototypes::Duvodoved::Gameplay {

// A way of placing new enemies around an origin. Whoever makes it says how a template becomes a live enemy.
class EnemySpawnerBase {
 public:
  using CreateEnemy = std::function<Enemy&(Ref<Enemy>)>;

  EnemySpawnerBase(Ref<Transform> _originTransform, CreateEnemy _createEnemyFunc)
      : originTransform(_originTransform), createEnemyFunc(std::move(_createEnemyFunc)) {}
  virtual ~EnemySpawnerBase() = default;

  void Spawn(int _amount, Ref<Enemy> _enemyPrefab);
  // Each enemy's template is drawn on its own.
  void Spawn(int _amount, const std::vector<EnemiesByChance>& _enemies);
  virtual void RespawnEnemy(Enemy& _enemy) = 0;

 protected:
  // Called before the enemies of one Spawn are placed.
  virtual void BeginBatch() {}
  virtual Vec3 GetSpawnPosition() const = 0;

  Ref<Transform> originTransform;

 private:
  CreateEnemy createEnemyFunc;
};

// Puts each enemy at a place of its own on a ring just outside the view.
class EnemyOneByOneSpawner : public EnemySpawnerBase {
 public:
  using EnemySpawnerBase::EnemySpawnerBase;

  void RespawnEnemy(Enemy& _enemy) override;

 private:
  Vec3 GetSpawnPosition() const override;
};

// Puts the enemies in one loose pack: ahead of a moving player, and in any direction from one who stands still.
class EnemyGroupSpawner : public EnemySpawnerBase {
 public:
  using EnemySpawnerBase::EnemySpawnerBase;

  // Throws: a group has no place for a single enemy.
  void RespawnEnemy(Enemy& _enemy) override;
  // In a pack ahead of a moving player, else anywhere on the ring.
  Vec3 GetPositionOutsideCameraView();

  // In place of the default spawn radius.
  void SetRadius(float _radius) { radius = _radius; }

 private:
  void BeginBatch() override;
  Vec3 GetSpawnPosition() const override;
  float GetRadius() const;

  std::optional<float> radius;
  Vec3 center{0};
};

}  // namespace Prototypes::Duvodoved::Gameplay
