#pragma once

#include "game/combat/projectiles/abilities_projectiles_base.h"
#include "game/combat/weapons/weapon_ability_base.h"

namespace Prototypes::Duvodoved::Gameplay {

class TrailFadeOut;

// Spins and bounces off the edges of the view until its time or its hits are used up. It flies on while it fades.
class RunetracerProjectile : public AbilitiesProjectilesBase {
 public:
  // After a bounce it has this long to get back into the view.
  static constexpr float OUT_OF_SCREEN_DETECTION_INTERVAL = 0.1f;
  static constexpr float FADE_TIME = 0.3f;

  void Shoot(std::shared_ptr<ProjectileSettings> _settings) override;
  void SetPauseState(bool _paused) override;

 private:
  void Initialize() override;
  void MoveProjectile() override;
  void TryDetectOutOfScreenPosition() override;
  void ProjectileOutOfScreen() override;
  void DeactivateProjectile() override;

  void TrailFaded();

  Ref<Trail> trailRenderer;
  Ref<TrailFadeOut> trailFadeOut;
  float angularVelocity = 4 * PI;  // Of the picture, in radians a second.
  Duration movementTime;
  Timer outOfScreenDetectionTimer;
  bool isDeactivating = false;
  BOOST_DESCRIBE_CLASS(RunetracerProjectile, (AbilitiesProjectilesBase), (), (),
                       (trailRenderer, trailFadeOut, angularVelocity))
};

// The weapon whose runes bounce around the view. Its template chooses the shooter.
class Runetracer : public GameplayWeaponAbilityBase {
  void InitProjectileShooter() override { runetracerProjectileShooter->Init(GetProjectileShooterSettings()); }

  Ref<ProjectilesShooter> runetracerProjectileShooter;
  BOOST_DESCRIBE_CLASS(Runetracer, (GameplayWeaponAbilityBase), (), (), (runetracerProjectileShooter))
};

}  // namespace Prototypes::Duvodoved::Gameplay
