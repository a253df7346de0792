/*
 * Turns a requested number of enemies into placed ones. Both Spawn overloads call BeginBatch once,
 * then create each enemy through createEnemyFunc and move it to GetSpawnPosition. The one-by-one
 * spawner draws a new ring position each time, while the group spawner fixes a center in
 * BeginBatch and scatters its pack about it, so its GetSpawnPosition relies on a BeginBatch before
 * it.
 */
#include "game/combat/spawning/enemy_spawners.h"

#include "engine/core/traced_error.h"
#include "game/combat/battlefield.h"
#include "game/combat/enemies/enemy.h"
#include "game/combat/spawning/gameplay_positions_getter.h"

namespace Prototypes::Duvodoved::Gameplay {

void EnemySpawnerBase::Spawn(int _amount, Ref<Enemy> _enemyPrefab) {
  BeginBatch();
  for (int i = 0; i < _amount; ++i) createEnemyFunc(_enemyPrefab).GetTransform().SetPosition(GetSpawnPosition());
}

void EnemySpawnerBase::Spawn(int _amount, const std::vector<EnemiesByChance>& _enemies) {
  BeginBatch();
  for (int i = 0; i < _amount; ++i) {
    const Ref<Enemy> prefab = SpawnerSettings::GetRandomByChance(_enemies);
    // An empty table, or a drawn entry without a template, ends the batch; enemies already placed
    // stay.
    if (!prefab) return;
    createEnemyFunc(prefab).GetTransform().SetPosition(GetSpawnPosition());
  }
}

void EnemyOneByOneSpawner::RespawnEnemy(Enemy& _enemy) { _enemy.GetTransform().SetPosition(GetSpawnPosition()); }

Vec3 EnemyOneByOneSpawner::GetSpawnPosition() const {
  constexpr float RADIUS_FACTOR = 1.2f;
  // With a larger camera extent of 10 the radius is 12, and the enemy lands 12 to 12.12 from the
  // origin.
  const float radius = GameplayPositionsGetter::CalculateOutOfCameraRadius(RADIUS_FACTOR);
  return GameplayPositionsGetter::GetRandomPositionAroundOrigin(*originTransform, false, radius);
}

void EnemyGroupSpawner::RespawnEnemy(Enemy& /*_enemy*/) {
  throw TracedError("Respawning is not supported by the group spawner");
}

Vec3 EnemyGroupSpawner::GetPositionOutsideCameraView() {
  if (Battlefield::GetPlayerMoveDirection() == Vec3(0)) {
    return GameplayPositionsGetter::GetRandomPositionAroundOrigin(*originTransform, false, GetRadius());
  }
  // Moves the center to the origin's present position; otherwise the enemy would join the place of
  // an earlier pack.
  BeginBatch();
  return GetSpawnPosition();
}

void EnemyGroupSpawner::BeginBatch() {
  Vec3 direction = Battlefield::GetPlayerMoveDirection();
  // Drawn once per batch, so the whole pack comes from one side.
  if (direction == Vec3(0)) direction = FromGround(Normalized(Random::InsideUnitCircle()));
  center = originTransform->GetPosition() + direction * GetRadius();
}

Vec3 EnemyGroupSpawner::GetSpawnPosition() const {
  constexpr float PACK_RADIUS = 5;
  // Around a standing player with a radius of 15, this puts each enemy 10 to 20 from the origin.
  return center + FromGround(Random::InsideUnitCircle() * PACK_RADIUS);
}

float EnemyGroupSpawner::GetRadius() const {
  return radius ? *radius : GameplayPositionsGetter::CalculateDefaultRadius();
}

}  // namespace Prototypes::Duvodoved::Gameplay
