/*
 * Keeps a list of the enemies in play and feeds it by a timer. An update passes the stop flag, the
 * cap, the pause and the timer before SpawnEnemies hands a batch to the spawner of the active
 * type. The spawners call back into GetEnemy, which takes an enemy from the pool, lists it and
 * subscribes to its end. ReleaseEnemy undoes all of this when the enemy dies or is deactivated.
 * Initialize must come before any spawner is needed, and SetSpawnSettings sees to that.
 */
#include "game/combat/spawning/enemy_spawn_controller.h"

#include "game/combat/battlefield.h"
#include "game/combat/enemies/enemy.h"
#include "game/framework/camera/camera_bounds.h"
#include "game/framework/pools/main_factory.h"

namespace Prototypes::Duvodoved::Gameplay {

void EnemySpawnController::SetSpawnSettings(const EnemySpawnSettings& _settings) {
  isInitialized ? RunSpawnSettings(_settings) : Initialize(_settings);
}

void EnemySpawnController::Initialize(const EnemySpawnSettings& _settings) {
  // A second call is refused before it can touch the spawners or the running settings.
  if (std::exchange(isInitialized, true)) return Logger::LogError("Enemies spawner already initialized", GetObject());
  const Ref<Transform> player = Battlefield::GetPlayerTransform();
  const auto createEnemy = std::bind_front(&EnemySpawnController::GetEnemy, this);
  spawnersDictionary[SpawnType::OneByOne] = std::make_unique<EnemyOneByOneSpawner>(player, createEnemy);
  spawnersDictionary[SpawnType::Group] = std::make_unique<EnemyGroupSpawner>(player, createEnemy);
  RunSpawnSettings(_settings);
}

void EnemySpawnController::RunSpawnSettings(const EnemySpawnSettings& _settings) {
  // Works on a copy, so dropping empty entries leaves the caller's list alone. The spawn timer is
  // not reset: the first step under new settings still waits out the old interval.
  activeSettings = _settings;
  std::erase(activeSettings.enemies, Ref<Enemy>());
  if (activeSettings.enemies.empty()) Logger::LogError("The spawn settings list no enemies", GetObject());
}

void EnemySpawnController::OnUpdate() {
  if (isInitialized && !spawnForceStop) UpdateEnemiesSpawn();
}

// The stop flag is tested in OnUpdate only, so a direct call passes it but still obeys the cap,
// the pause and the timer.
void EnemySpawnController::UpdateEnemiesSpawn() {
  if (!IsMaxActiveEnemiesAmountReached()) TrySpawnEnemyByTimer();
}

void EnemySpawnController::TrySpawnEnemyByTimer() {
  if (isPaused || !nextEnemySpawnTimer.IsCompleted() || activeSettings.enemies.empty()) return;
  const SpawnSettings& settings = activeSettings.spawnSettings;
  SpawnEnemies(settings, Random::Range(settings.minSpawnAmount, settings.maxSpawnAmount));
  nextEnemySpawnTimer.SetTargetTime(Time::Now() + settings.GetSpawnInterval());
}

void EnemySpawnController::SpawnEnemies(const SpawnSettings& _settings, int _requiredAmount) {
  constexpr int MAX_ATTEMPTS = 100;
  int spawned = 0;
  // The limit ends the loop when there is no spawner, since the count then stays at zero.
  for (int attempt = 0; attempt < MAX_ATTEMPTS && spawned < _requiredAmount; ++attempt) {
    EnemySpawnerBase* spawner = TryGetSpawner(_settings.spawnType);
    if (!spawner) continue;
    // One batch normally suffices: with 3 to 8 allowed and 6 drawn, min(8, 6) spawns all 6. A
    // batch shares one template.
    const int batch = std::min(_settings.maxSpawnAmount, _requiredAmount - spawned);
    spawner->Spawn(batch, activeSettings.GetEnemyToSpawnPrefab());
    spawned += batch;
  }
  if (spawned != _requiredAmount) {
    Logger::Log(fmt::format("Wrong amount of enemies spawned. SpawnedAmount: {}. RequiredAmount: {}", spawned,
                            _requiredAmount));
  }
}

Enemy& EnemySpawnController::GetEnemy(Ref<Enemy> _enemyPrefab) {
  Enemy& enemy = MainFactory::Instance()->GetPrefabProduct(_enemyPrefab);
  // ReleaseEnemy switched the object off before it went back to the pool.
  enemy.GetObject().SetActive(true);
  // Initialised here rather than on its first frame, so that a kill in this very frame does not miss it.
  if (!enemy.IsInitialized()) enemy.TryInit();
  if (!enemy.IsActive()) enemy.ActivateEnemy();
  enemy.SetRespawnRequest({this, &EnemySpawnController::EnemyRespawnRequest});
  enemy.OnDeadLocal.Add(this, &EnemySpawnController::ReleaseEnemy);
  enemy.OnDeactivatedLocal.Add(this, &EnemySpawnController::ReleaseEnemy);
  activeEnemies.push_back(enemy);
  return enemy;
}

void EnemySpawnController::ReleaseEnemy(Enemy& _enemy) {
  std::erase(activeEnemies, Ref(&_enemy));
  // Death and deactivation both lead here, so both subscriptions go at the first of them, before
  // the enemy can be reused.
  _enemy.OnDeadLocal.Remove(this);
  _enemy.OnDeactivatedLocal.Remove(this);
  _enemy.GetObject().SetActive(false);
  MainFactory::Instance()->MakePrefabProductFree(_enemy);
}

void EnemySpawnController::EnemyRespawnRequest(Enemy& _enemy) {
  // Uses the one-by-one spawner whatever type the phase has. The enemy stays listed and
  // subscribed.
  if (EnemySpawnerBase* spawner = TryGetSpawner(SpawnType::OneByOne)) spawner->RespawnEnemy(_enemy);
}

void EnemySpawnController::KillAllEnemies() {
  // ReleaseEnemy erases from this list, so the loop relies on KillEnemy not finishing the death
  // within the call.
  for (const Ref<Enemy>& enemy : activeEnemies) {
    if (enemy) enemy->KillEnemy();
  }
}

void EnemySpawnController::KillAllEnemiesOnScreen() {
  constexpr float MARGIN = 0.5f;
  const Ref<CameraBounds> bounds = CameraBounds::Instance();
  // Refreshed once, so that all enemies are tested against the current view.
  bounds->UpdateBounds();
  for (const Ref<Enemy>& enemy : activeEnemies) {
    if (enemy && !bounds->IsPositionOffScreen(enemy->GetTransform().GetPosition(), MARGIN)) enemy->KillEnemy();
  }
}

EnemySpawnerBase* EnemySpawnController::TryGetSpawner(SpawnType _type) const {
  const auto found = spawnersDictionary.find(_type);
  if (found != spawnersDictionary.end()) return found->second.get();
  Logger::LogError(std::string("Spawner not found: ") + boost::describe::enum_to_string(_type, "?"));
  return nullptr;
}

}  // namespace Prototypes::Duvodoved::Gameplay
