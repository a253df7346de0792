/*
 * Wires an enemy's parts together and turns what its state machine reports into events. TryInit
 * sets up health, machine and damage applier once; from then on hits wait in damageTaker, and the
 * machine ends a life by calling back EnemyDead or EnemyDeactivated. Both clear isActive, which
 * ActivateEnemy needs before it starts the next life.
 */
#include "game/combat/enemies/enemy.h"

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "game/combat/ai/melee_enemy_state_machine.h"
#include "game/combat/battlefield.h"
#include "game/combat/damage/enemy_taken_damage_applier.h"
#include "game/combat/enemies/enemy_movement.h"
#include "game/combat/health/character_health.h"

namespace Prototypes::Duvodoved::Gameplay {

void Enemy::TryInit() {
  if (isInitialized) return;
  health->Init(maxHealth, CharacterHealth::FULL);
  // The settings are a temporary that dies with this statement, so the machine must take what it
  // needs during Init.
  stateMachine->Init(*GetStateMachineSettings());
  takenDamageApplier->Init(damageTaker);
  SetEnemiesLayer();
  isInitialized = isActive = true;
}

void Enemy::ActivateEnemy() {
  if (isActive) return Logger::LogError("Unable to revive the enemy. Enemy is already active", GetObject());
  // Hits left over from the last life would otherwise land on the new one.
  damageTaker.Clear();
  if (!health->IsAlive()) health->AddToHealth(maxHealth);
  isActive = true;
}

bool Enemy::IsAlive() const { return isActive && health->IsAlive(); }

Vec3 Enemy::GetColliderPosition() const { return enemyMovement->GetColliderWorldPosition(); }

float Enemy::GetCollisionRadius() const { return enemyMovement->GetColliderRadius(); }

void Enemy::KillEnemy() {
  // Queued like any other hit, so the enemy still counts as alive when this returns.
  if (IsAlive()) OnHit(Damage::ForcedKill());
}

float Enemy::GetCurrentHealthPercentage() const { return health->GetFraction(); }

void Enemy::EnemyDead() {
  // Cleared before the events, so that a listener may call ActivateEnemy at once without being
  // refused.
  isActive = false;
  OnDeadLocal.Raise(*this);
  OnDeadGlobal.Raise(*this);
}

void Enemy::EnemyDeactivated() {
  isActive = false;
  OnDeactivatedLocal.Raise(*this);
  OnDeactivatedGlobal.Raise(*this);
}

void Enemy::ChangeStateMachine(GameplayStateMachine& _stateMachine) {
  // Stopped while the reference still points to it; the next line lets go of the old machine.
  stateMachine->StopStateMachine();
  stateMachine = _stateMachine;
  stateMachine->Init(*GetStateMachineSettings());
}

void Enemy::PrepareForCinematicUse(bool _prepare) {
  SetEnabled(!_prepare);
  stateMachine->SetEnabled(!_prepare);
  enemyMovement->SetMovementAllowed(!_prepare);
  enemyMovement->GetCollider().SetEnabled(!_prepare);
  enemyMovement->SetEnabled(!_prepare);
  // Set before the event, so a listener that asks IsUsedInCinematic gets the new answer.
  isUsedInCinematic = _prepare;
  OnPrepareForCinematicUse.Raise(_prepare);
}

void Enemy::SetEnemiesLayer() { GetObject().SetLayer(Layers::IndexOf("Enemy")); }

std::unique_ptr<SettingsBase> MeleeEnemy::GetStateMachineSettings() {
  auto settings = std::make_unique<MeleeEnemyStateMachine::Settings>();
  settings->Health = GetHealth();
  settings->Enemy = this;
  settings->Damage = damage;
  settings->OnDead = {this, &Enemy::EnemyDead};
  settings->OnDeactivated = {this, &Enemy::EnemyDeactivated};
  settings->RespawnRequest = {this, &Enemy::RespawnRequest};
  settings->AttackTarget = Battlefield::GetPlayer();
  return settings;
}

}  // namespace Prototypes::Duvodoved::Gameplay
