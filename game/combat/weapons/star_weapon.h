#pragma once

#include "game/combat/projectiles/abilities_projectiles_base.h"
#include "game/combat/shooters/sequential_shooters.h"
#include "game/combat/weapons/weapon_ability_base.h"

namespace Prototypes::Duvodoved::Gameplay {

// Flies straight while its star spins.
class MagicWandProjectile : public AbilitiesProjectilesBase {
 public:
  static constexpr float m_angularVelocity = 10;  // Degrees a frame.

  void Shoot(std::shared_ptr<ProjectileSettings> _settings) override;

 private:
  void MoveProjectile() override;
  void DeactivateProjectile() override;

  Ref<SpriteRenderer> shurikenRenderer;
  Vec3 m_rotationAxis = FORWARD;
  BOOST_DESCRIBE_CLASS(MagicWandProjectile, (AbilitiesProjectilesBase), (), (), (shurikenRenderer, m_rotationAxis))
};

// The weapon that sends stars at the closest enemy.
class MagicWand : public GameplayWeaponAbilityBase {
  void InitProjectileShooter() override { AddShooter<IntoAttackableProjectilesShooter>(); }
  BOOST_DESCRIBE_CLASS(MagicWand, (GameplayWeaponAbilityBase), (), (), ())
};

}  // namespace Prototypes::Duvodoved::Gameplay
