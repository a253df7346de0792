/*
 * Seeds the field with a first ring of enemies, then runs two timers: one for single enemies, one
 * for waves. Each wave makes the next one larger and the single spawns more frequent, up to set
 * limits. OnFirstFrame builds the placer, and until it exists OnUpdate does nothing. Enemies are
 * drawn from the MainFactory through GetEnemy and given back by the two global Enemy events, which
 * are subscribed only while the spawner is enabled.
 */
#include "game/combat/spawning/enemy_spawner.h"

#include "game/combat/battlefield.h"
#include "game/combat/enemies/enemy.h"
#include "game/combat/spawning/gameplay_positions_getter.h"
#include "game/framework/camera/camera_bounds.h"
#include "game/framework/pools/main_factory.h"

namespace Prototypes::Duvodoved::Gameplay {

namespace {

constexpr int FIRST_ENEMIES = 10;
constexpr int MIN_WAVE_SIZE = 10;
constexpr int WAVE_GROWTH = 2;
constexpr float MAX_INTERVAL = 3;
constexpr float INTERVAL_CUT = 0.1f;

void ReturnToPool(Enemy& _enemy) { MainFactory::Instance()->MakePrefabProductFree(_enemy); }

}  // namespace

void EnemySpawner::OnFirstFrame() {
  const Ref<Transform> player = Battlefield::GetPlayerTransform();
  if (!player || !enemyPrefab) return Logger::LogError("The enemy spawner needs a player and an enemy", GetObject());

  const Ref<CameraBounds> bounds = CameraBounds::Instance();
  const Vec3 corner(bounds->GetMinX(), 0, bounds->GetMinY());
  // With the view's corner 10 away the radius is 15, so the first enemies land 7.5 to 15 away and
  // some can start in view.
  const float radius = GameplayPositionsGetter::EXTRA_RADIUS_PERCENTAGE * glm::distance(player->GetPosition(), corner);
  placer.emplace(player, GetEnemy).SetRadius(radius);
  for (int i = 0; i < FIRST_ENEMIES; ++i) {
    const Vec2 place =
        GameplayPositionsGetter::RandomPointInAnnulus(ToGround(player->GetPosition()), radius / 2, radius);
    GetEnemy(enemyPrefab).GetTransform().SetPosition(FromGround(place));
  }
}

void EnemySpawner::OnEnable() {
  PausableBase::OnEnable();
  // The spawner is the key under which OnDisable removes both handlers again.
  Enemy::OnDeadGlobal.Add(this, &ReturnToPool);
  Enemy::OnDeactivatedGlobal.Add(this, &ReturnToPool);
}

void EnemySpawner::OnDisable() {
  Enemy::OnDeadGlobal.Remove(this);
  Enemy::OnDeactivatedGlobal.Remove(this);
  PausableBase::OnDisable();
}

void EnemySpawner::OnUpdate() {
  if (isPaused || !placer) return;
  enemyspawnTimer += Time::Step();
  enemyWaveSpawnTimer += Time::Step();
  // The wave goes first because it resets both timers, which keeps a single enemy from joining it
  // in the same frame.
  if (enemyWaveSpawnTimer > enemyWaveSpawnInterval) SpawnWave();
  if (enemyspawnTimer > enemySpawnInterval) {
    GetEnemy(enemyPrefab).GetTransform().SetPosition(placer->GetPositionOutsideCameraView());
    enemyspawnTimer = {};
  }
}

void EnemySpawner::SpawnWave() {
  placer->Spawn(enemyWaveSize, enemyPrefab);
  enemyspawnTimer = enemyWaveSpawnTimer = {};
  // Runs after the spawn, so the first wave has the configured size: 10, 12, 14 and so on up to
  // 40. The maximum is applied last and wins even when it is below MIN_WAVE_SIZE.
  enemyWaveSize = std::min(std::max(enemyWaveSize + WAVE_GROWTH, MIN_WAVE_SIZE), enemyWaveMaxSize);
  enemySpawnInterval = std::min(std::max(enemySpawnInterval - INTERVAL_CUT, enemySpawnMinInterval), MAX_INTERVAL);
}

Enemy& EnemySpawner::GetEnemy(Ref<Enemy> _enemyPrefab) {
  Enemy& enemy = MainFactory::Instance()->GetPrefabProduct(_enemyPrefab);
  // An enemy that was initialized before but lies inactive has to be woken for reuse; one not yet
  // initialized is left alone.
  if (enemy.IsInitialized() && !enemy.IsActive()) enemy.ActivateEnemy();
  return enemy;
}

}  // namespace Prototypes::Duvodoved::Gameplay
