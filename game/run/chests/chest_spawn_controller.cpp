/*
 * Decides when chests appear and returns them to the pool once collected. The controller creates
 * one spawner at the first phase that has settings and passes later phases to it. Both spawners
 * place their chests through SpawnChest, which asks for a position in a cone along the player's
 * movement.
 */
#include "game/run/chests/chest_spawn_controller.h"

#include "game/combat/player/player.h"
#include "game/combat/spawning/gameplay_positions_getter.h"
#include "game/framework/pools/main_factory.h"
#include "game/run/chests/chest.h"
#include "game/run/flow/gameplay_manager.h"

namespace Prototypes::Duvodoved::Gameplay {
namespace {

constexpr float CONE_ANGLE = 60;

}  // namespace

Vec3 ChestSpawnerBase::GetNewChestPosition() const {
  const Player& player = *GameplayManager::Instance()->GetPlayer();
  return GameplayPositionsGetter::GetPosInPlayerMovingCone(player, CONE_ANGLE);
}

void ChestSpawnerBase::SpawnChest(const ChestSettingsPtr& _settings) {
  // A phase without settings or without a prefab simply gets no chest.
  if (!_settings || !_settings->m_chestPrefab) return;
  Chest& chest = MainFactory::Instance()->GetPrefabProduct(_settings->m_chestPrefab);
  chest.GetObject().SetActive(true);
  chest.OnCollected.Add(this, [this](Chest& _chest) {
    // The subscription is made anew at every spawn. Left in place, it would free a reused chest
    // twice.
    _chest.OnCollected.Remove(this);
    _chest.GetObject().SetActive(false);
    MainFactory::Instance()->MakePrefabProductFree(_chest);
  });
  const Vec3 position = GetNewChestPosition();
  chest.Initialize(_settings->GetRewards(), position);
}

// The first chest also waits a full interval.
void ChestByIntervalSpawner::StartSpawner(ChestSettingsPtr _settings) {
  chestSettings = std::move(_settings);
  SetClassUpdateState(true);
  nextChestPackSpawnTimer.SetTargetTime(Time::Now() + spawnInterval);
}

void ChestByIntervalSpawner::Update() {
  // A timer that has run out cannot be paused, and would be armed again running.
  if (!IsSpawnAllowed() || !nextChestPackSpawnTimer.IsCompleted() || Pauser::Instance().IsGamePaused()) return;
  SpawnChest(chestSettings);
  // Counted from now, so missed intervals do not pile up. With an interval of 20, a chest due at
  // 40 but forbidden until 70 comes at 70, and the next at 90.
  nextChestPackSpawnTimer.SetTargetTime(Time::Now() + spawnInterval);
}

void OneChestSpawner::StartSpawner(ChestSettingsPtr _settings) {
  lastChestSettings = _settings;
  UpdateSpawnerSettings(std::move(_settings));
}

void OneChestSpawner::UpdateSpawnerSettings(ChestSettingsPtr _settings) {
  if (IsSpawnAllowed()) SpawnChest(_settings);
}

void ChestSpawnController::SetSpawnSettings(ChestSettingsPtr _settings) {
  // Once a spawner exists even empty settings reach it, and they stop its chests until a later
  // phase brings new ones.
  if (activeSpawner) return activeSpawner->UpdateSpawnerSettings(std::move(_settings));
  if (!_settings) return;

  if (useSpawnByInterval) {
    activeSpawner = std::make_unique<ChestByIntervalSpawner>(_settings->m_spawnInterval);
  } else if (useOneChestSpawn) {
    activeSpawner = std::make_unique<OneChestSpawner>();
  }
  if (activeSpawner) activeSpawner->StartSpawner(std::move(_settings));
}

// Without a spawner the state is not remembered; one created later starts out allowed.
void ChestSpawnController::SetChestSpawnAllowedState(bool _allowed) {
  if (!activeSpawner)
    return Logger::LogError("ChestSpawnController, can't set spawn allowed state, active spawner not fount");
  activeSpawner->SetSpawnState(_allowed);
}

}  // namespace Prototypes::Duvodoved::Gameplay
