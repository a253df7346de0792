#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_names.h"
#include "game/combat/ai/boss_states/states_charger.h"
#include "game/combat/ai/states/cooldown_state_base.h"

namespace engine {
class ParticleEmitter;
}  // namespace engine

namespace Prototypes::Duvodoved::Gameplay {

class EnemyProjectile;
class ProjectileSettings;
class ProjectilesShooter;
class WeaponSettings;

// The enemy stands still and winds up, then fires one volley from a shooter that this state sets up.
class ShootState : public CooldownStateBase {
 public:
  bool CanEnter() const override;
  bool IsStateWorking() const override;
  void OnEnter() override;
  void OnExit() override;

 private:
  void OnFirstFrame() override;

  void Shoot();

  bool useProjectilesShooterCooldownTimer = false;
  Ref<ProjectilesShooter> projectilesShooter;
  Ref<EnemyProjectile> projectilePrefab;
  std::shared_ptr<ProjectileSettings> projectileSettings;
  std::shared_ptr<WeaponSettings> weponSettings;
  Ref<Transform> projectileSpawnPosition;
  // Whether it walks on during the volley.
  bool isMovementAllowed = true;
  float chargeTime = 0;
  Ref<EnemyMovement> enemyMovement;
  std::vector<Ref<ParticleEmitter>> playParticlesOnCharge;
  AudioEvent particleChargeSFX;

  std::optional<StatesCharger> charger;  // Made once the shooter is set up.
  BOOST_DESCRIBE_CLASS(ShootState, (CooldownStateBase), (), (),
                       (useProjectilesShooterCooldownTimer, projectilesShooter, projectilePrefab, projectileSettings,
                        weponSettings, projectileSpawnPosition, isMovementAllowed, chargeTime, enemyMovement,
                        playParticlesOnCharge, particleChargeSFX))
};

// Fires several shooters at once, each with its own authored settings, perhaps after a wind-up.
class MultiShootState : public CooldownStateBase {
 public:
  bool IsStateWorking() const override;
  void OnEnter() override;
  void OnExit() override;

 private:
  void OnCreate() override;
  void OnDestroy() override { charger.PrepareForDestruction(); }

  void Shoot();

  std::vector<Ref<ProjectilesShooter>> projectilesShooters;
  bool useCharger = false;
  StatesCharger charger;
  BOOST_DESCRIBE_CLASS(MultiShootState, (CooldownStateBase), (), (), (projectilesShooters, useCharger, charger))
};

}  // namespace Prototypes::Duvodoved::Gameplay
