/*
 * Fires shooters from a state, either one after a wind-up or several at once with the wind-up
 * optional. The charger calls Shoot when it is done, and IsStateWorking stays true while a charge
 * or a volley is running. ShootState sets its shooter up on the first frame and makes its charger
 * last, so an existing charger means that the setup went through.
 */
#include "game/combat/ai/boss_states/shoot_states.h"

#include "game/combat/enemies/enemy_movement.h"
#include "game/combat/hazards/enemy_projectile.h"
#include "game/combat/shooters/projectiles_shooter.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/effects/effects_helper.h"

namespace Prototypes::Duvodoved::Gameplay {

void ShootState::OnFirstFrame() {
  if (!projectilesShooter || !projectilePrefab || !projectileSettings || !weponSettings || !projectileSpawnPosition) {
    // Returning here leaves the charger empty, which makes CanEnter refuse the state from then on.
    return Logger::LogError("The shoot state lacks its shooter or its settings: " + GetName(), GetObject());
  }
  ProjectilesShooter::Settings settings;
  settings.AttackableDetector = std::make_shared<PlayerAsAttackableDetector>();
  settings.ProjectilePrefab = projectilePrefab;
  settings.ProjectileSettings = projectileSettings->GetCopy();
  settings.WeaponSettings = weponSettings->GetCopy();
  settings.ProjectileSpawnPosition = projectileSpawnPosition;
  projectilesShooter->Init(settings);
  charger.emplace(chargeTime, enemyMovement, nullptr).Init();
}

bool ShootState::CanEnter() const {
  // The charger is tested first because OnEnter and IsStateWorking use it unchecked. With the flag
  // set, the shooter's own cooldown must be over as well as the state's.
  return charger && CooldownStateBase::CanEnter() &&
         (!useProjectilesShooterCooldownTimer || projectilesShooter->CanShoot());
}

bool ShootState::IsStateWorking() const { return charger->IsCharging() || projectilesShooter->IsShooting(); }

void ShootState::OnEnter() {
  charger->StartCharge({this, &ShootState::Shoot});
  EffectsHelper::PlayParticles(playParticlesOnCharge);
  // Posts the sound once for each emitter: three emitters give three events, and an empty list
  // gives none.
  for (size_t i = 0; i < playParticlesOnCharge.size(); ++i) AudioManager::PostEvent(particleChargeSFX);
}

void ShootState::OnExit() {
  CooldownStateBase::OnExit();
  charger->StopCharge();
  EffectsHelper::StopParticles(playParticlesOnCharge);
  if (!isMovementAllowed) enemyMovement->SetMovementAllowed(true);
}

void ShootState::Shoot() {
  EffectsHelper::StopParticles(playParticlesOnCharge);
  // Taken away after the wind-up, just before the volley; OnExit gives it back under the same
  // condition.
  if (!isMovementAllowed) enemyMovement->SetMovementAllowed(false);
  projectilesShooter->TryShoot();
}

void MultiShootState::OnCreate() {
  CooldownStateBase::OnCreate();
  charger.Init();
}

bool MultiShootState::IsStateWorking() const {
  // The state lasts until the last shooter has finished. With no shooters any_of is false, so it
  // ends with the charge.
  return charger.IsCharging() ||
         std::ranges::any_of(projectilesShooters, [](const auto& _shooter) { return _shooter->IsShooting(); });
}

// Without the charger the volley is fired within OnEnter itself.
void MultiShootState::OnEnter() { useCharger ? charger.StartCharge({this, &MultiShootState::Shoot}) : Shoot(); }

void MultiShootState::OnExit() {
  CooldownStateBase::OnExit();
  charger.StopCharge();
}

void MultiShootState::Shoot() {
  for (const Ref<ProjectilesShooter>& shooter : projectilesShooters) shooter->TryShoot();
}

}  // namespace Prototypes::Duvodoved::Gameplay
