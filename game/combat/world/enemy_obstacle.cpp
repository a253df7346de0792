/*
 * Drives a damage state by hand: OnHit enters it, and OnLateUpdate leaves it once it reports that
 * it has finished. Grid membership follows enabling and disabling, except that the first entry is
 * made by OnFirstFrame.
 */
#include "game/combat/world/enemy_obstacle.h"

#include "game/combat/ai/states/take_damage_state.h"
#include "game/combat/grid/grid_manager.h"
#include "game/combat/health/character_health.h"

namespace Prototypes::Duvodoved::Gameplay {

void EnemyObstacle::OnCreate() {
  constexpr int NOMINAL_HEALTH = 10;
  // The amount does not decide whether the obstacle lives, as IsAlive is constantly true.
  health->Init(NOMINAL_HEALTH, NOMINAL_HEALTH);
  TakeDamageState::Settings settings;
  settings.Health = health;
  settings.DamageTaker = damageTaker;
  takeDamageState->SetSettings(settings);
}

void EnemyObstacle::OnFirstFrame() {
  isStarted = true;
  if (GridManager::Instance()) GridManager::Instance()->AddToGridMovement(*this);
}

void EnemyObstacle::OnEnable() {
  PausableBase::OnEnable();
  // Until the first frame OnFirstFrame does the adding, and without this check the obstacle would
  // be added twice.
  if (!isStarted) return;
  // Lifts an earlier SetAttackAllowed(false).
  isAttackingAllowed = true;
  if (GridManager::Instance()) GridManager::Instance()->AddToGridMovement(*this);
}

void EnemyObstacle::OnDisable() {
  PausableBase::OnDisable();
  if (isStarted && GridManager::Instance()) GridManager::Instance()->RemoveFromGridMovement(*this);
}

void EnemyObstacle::OnHit(Damage _damage) {
  damageTaker.Add(_damage);
  takeDamageState->OnEnter();
  takeDamageWorking = true;
}

void EnemyObstacle::OnLateUpdate() {
  if (!takeDamageWorking || takeDamageState->IsStateWorking()) return;
  takeDamageState->OnExit();
  takeDamageWorking = false;
}

void EnemyObstacle::OnCollisionStay(Collider& _other) {
  if (isAttackingAllowed) contactDamage.TryHurtPlayer(_other, damage, attacksInterval);
}

}  // namespace Prototypes::Duvodoved::Gameplay
