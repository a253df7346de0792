#pragma once

#include "game/combat/projectiles/abilities_projectiles_base.h"
#include "game/combat/weapons/weapon_ability_base.h"

namespace Prototypes::Duvodoved::Gameplay {

// Circles the hero until its time is up, fading in and out. It never runs out of hits, though it hits each enemy only
// once, and it ignores the edges of the view.
class BibleProjectile : public AbilitiesProjectilesBase {
 public:
  static constexpr float ANGULAR_VELOCITY = 10;  // Of the picture, in degrees a frame.
  static constexpr float FADE_ANIMATIONS_TIME = 0.3f;

  // Also puts it in its place. The angle is in radians.
  void SetAdditionalSettings(Transform& _orbitCenter, float _radius, float _angle);
  void Shoot(std::shared_ptr<ProjectileSettings> _settings) override;
  void SetPauseState(bool _paused) override;

 private:
  void Initialize() override;
  void MoveProjectile() override;
  bool IsMaxAttacksCountReached() const override { return false; }
  void TryDetectOutOfScreenPosition() override {}
  void DeactivateProjectile() override;

  void PlaceOnOrbit();
  void Faded();

  Vec3 m_rotationAxis = FORWARD;
  Ref<Transform> orbitCenter;
  float radius = 0;
  float angle = 0;
  Timer durationTimer;
  Color restingColor;
  bool isDeactivating = false;
  BOOST_DESCRIBE_CLASS(BibleProjectile, (AbilitiesProjectilesBase), (), (), (m_rotationAxis))
};

// Sends a set of projectiles into orbit, evenly spaced. Once the set has ended and the cooldown is over, it waits a
// second cooldown before the next.
class BibleProjectileShooter : public ProjectilesShooter {
  bool TryShootProjectiles() override;
  void ProjectileDeactivated(ProjectileBase& _projectile) override;

  void SpawnProjectiles();
  bool IsSpawnedProjectilesEnded() const { return activeProjectiles.empty(); }
  void AllSpawnedProjectilesEnded();

  std::vector<Ref<BibleProjectile>> activeProjectiles;
  bool projectilesWorking = false;  // A set was sent, and its end has not started a cooldown yet.
  BOOST_DESCRIBE_CLASS(BibleProjectileShooter, (ProjectilesShooter), (), (), ())
};

// The weapon whose projectiles circle the hero.
class Bible : public GameplayWeaponAbilityBase {
  void InitProjectileShooter() override { AddShooter<BibleProjectileShooter>(); }
  BOOST_DESCRIBE_CLASS(Bible, (GameplayWeaponAbilityBase), (), (), ())
};

}  // namespace Prototypes::Duvodoved::Gameplay
