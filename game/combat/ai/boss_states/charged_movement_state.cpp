/*
 * Runs wind-ups and dashes as a chain of callbacks: Charge leads to Dash, Dash to DashCompleted,
 * and that either starts the next Charge or clears isWorking. OnCreate must come first, since it
 * makes the charger and copies the authored speed and time into the dash's settings. During a dash
 * one updater watches the timer while another sets the body's velocity.
 */
#include "game/combat/ai/boss_states/charged_movement_state.h"

#include "engine/physics/body.h"
#include "game/combat/battlefield.h"
#include "game/combat/enemies/enemy_movement.h"
#include "game/framework/audio/audio_manager.h"

namespace Prototypes::Duvodoved::Gameplay {

void ChargedMovementState::OnCreate() {
  CooldownStateBase::OnCreate();
  charger.emplace(chargeTime, enemyMovement, chargeIndicatorPrefab).Init();
  ChargedMovement::Settings settings;
  settings.MovementSpeed = chargeMovementSpeed;
  settings.MovementTime = chargedMovementTime;
  settings.Movement = enemyMovement;
  chargedMovement.Init(settings);
}

void ChargedMovementState::OnEnter() {
  isWorking = true;
  chargesDone = 0;
  Charge();
}

void ChargedMovementState::OnExit() {
  CooldownStateBase::OnExit();
  charger->StopCharge();
  // Ends a dash cut short without reaching DashCompleted, so no further wind-up follows, and gives
  // the enemy its own movement back.
  chargedMovement.StopMovement();
  charger->ResetIndicator();
  isWorking = false;
}

void ChargedMovementState::Charge() {
  charger->StartCharge({this, &ChargedMovementState::Dash},
                       chargesDone == 0 ? chargeTime : additionalMovementsChargeTime);
}

void ChargedMovementState::Dash() {
  AudioManager::PostEvent(onChargeSFX);
  chargedMovement.StartMovement({this, &ChargedMovementState::DashCompleted});
}

void ChargedMovementState::DashCompleted() {
  // With movementsAmount 3 the count goes 1, 2, 3 and the test fails at 3, which makes three
  // dashes. Without useMultipleMovements the count is not touched and the state ends after one
  // dash.
  isWorking = useMultipleMovements && ++chargesDone < movementsAmount;
  if (isWorking) Charge();
}

void ChargedMovementState::ChargedMovement::Init(const SettingsBase& _settingsBase) {
  if (const Settings* given = ToTypeConverter::TryConvertToType<Settings>(_settingsBase)) settings = *given;
  mover.Init();
  mover.StopMovement();
  UpdatableClassBase::Init(_settingsBase);
  StopClassUpdate();
}

void ChargedMovementState::ChargedMovement::StartMovement(Callback<> _onComplete) {
  if (std::exchange(isMoving, true)) Logger::Log("Enemy already using charged movement!");
  StartClassUpdate();
  onComplete = std::move(_onComplete);
  chargedMovementTimer.SetTargetTime(Time::Now() + settings.MovementTime);
  EnemyMovement& movement = *settings.Movement;
  movement.SetMovementAllowed(false);
  const Vec3 direction = Normalized(Battlefield::GetPlayerPosition() - movement.GetTransform().GetPosition());
  mover.StartMovement(movement.GetRigidbody(), direction, settings.MovementSpeed);
}

void ChargedMovementState::ChargedMovement::StopMovement() {
  // A second stop does nothing, so OnExit after a finished dash does not allow movement again.
  if (!std::exchange(isMoving, false)) return;
  mover.StopMovement();
  StopClassUpdate();
  settings.Movement->SetMovementAllowed(true);
}

void ChargedMovementState::ChargedMovement::Update() {
  if (isPaused || !chargedMovementTimer.IsCompleted()) return;
  // Stopped before the callback, which may begin the next wind-up and then finds isMoving already
  // cleared.
  StopMovement();
  onComplete();
}

void ChargedMovementState::DirectionalMover::StartMovement(Ref<Body> _rigidbody, const Vec3& _direction, float _speed) {
  rigidbody = _rigidbody;
  direction = _direction;
  speed = _speed;
  StartClassUpdate();
}

void ChargedMovementState::DirectionalMover::Update() {
  // Going through ground coordinates drops the height part of the direction. At 60 frames a second
  // a speed of 600 gives 10 units a second.
  if (!isPaused) rigidbody->SetVelocity(FromGround(ToGround(direction)) * speed * Time::Delta());
}

}  // namespace Prototypes::Duvodoved::Gameplay
