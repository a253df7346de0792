/*
 * Spawns random enemies around its owner up to a cap and keeps track of them. Each one is held in
 * m_minions from its spawn until it dies or is deactivated, which frees its place for a later
 * entry.
 */
#include "game/combat/ai/boss_states/spawn_enemy_state.h"

#include "game/combat/battlefield.h"
#include "game/combat/enemies/enemy.h"
#include "game/combat/spawning/enemy_spawn_controller.h"

namespace Prototypes::Duvodoved::Gameplay {

void SpawnEnemyState::OnCreate() {
  CooldownStateBase::OnCreate();
  // Empty slots are dropped once here, so the random pick in OnEnter cannot land on one.
  std::erase(enemiesPrefabs, Ref<Enemy>());
  if (enemiesPrefabs.empty()) Logger::LogError("The spawn state lists no enemies: " + GetName(), GetObject());
}

void SpawnEnemyState::OnEnter() {
  // Just enough for the crowd's steering to push them apart.
  constexpr float SCATTER = 0.1f;
  const Ref<EnemySpawnController> controller = Battlefield::GetEnemySpawnController();
  if (!controller || enemiesPrefabs.empty()) return;

  const Vec2 home = ToGround(GetTransform().GetPosition());
  // The cap is checked again for each spawn: with 8 minions alive, a cap of 10 and a spawnAmount
  // of 5, two appear.
  for (int i = 0; i < spawnAmount && m_minions.size() < maxMinions; ++i) {
    Enemy& minion = controller->GetEnemy(enemiesPrefabs[Random::Range(0, static_cast<int>(enemiesPrefabs.size()))]);
    const Vec2 offset{Random::Range(-SCATTER, SCATTER), Random::Range(-SCATTER, SCATTER)};
    minion.GetTransform().SetPosition(FromGround(home + offset));
    minion.OnDeadLocal.Add(this, &SpawnEnemyState::ReleaseMinion);
    minion.OnDeactivatedLocal.Add(this, &SpawnEnemyState::ReleaseMinion);
    m_minions.push_back(minion);
  }
}

void SpawnEnemyState::ReleaseMinion(Enemy& _minion) {
  // Whichever event comes first removes both subscriptions, so a death followed by a deactivation
  // releases the minion once.
  _minion.OnDeadLocal.Remove(this);
  _minion.OnDeactivatedLocal.Remove(this);
  std::erase(m_minions, Ref(&_minion));
}

}  // namespace Prototypes::Duvodoved::Gameplay
