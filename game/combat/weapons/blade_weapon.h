#pragma once

#include "game/combat/projectiles/abilities_projectiles_base.h"
#include "game/combat/shooters/sequential_shooters.h"
#include "game/combat/weapons/weapon_ability_base.h"

namespace Prototypes::Duvodoved::Gameplay {

// Flies straight, from a little off its spawn point so that a volley spreads.
class KnifeProjectile : public AbilitiesProjectilesBase {
 public:
  static constexpr float RANDOM_SPAWN_OFFSET = 0.2f;

  void Shoot(std::shared_ptr<ProjectileSettings> _settings) override;

 private:
  void DeactivateProjectile() override;

  Ref<Trail> trailRenderer;
  BOOST_DESCRIBE_CLASS(KnifeProjectile, (AbilitiesProjectilesBase), (), (), (trailRenderer))
};

// The weapon that throws blades the way the hero is going.
class Knife : public GameplayWeaponAbilityBase {
  void InitProjectileShooter() override { AddShooter<DirectionalProjectileShooter>(); }
  BOOST_DESCRIBE_CLASS(Knife, (GameplayWeaponAbilityBase), (), (), ())
};

}  // namespace Prototypes::Duvodoved::Gameplay
