#pragma once

#include "game/combat/projectiles/abilities_projectiles_base.h"
#include "game/combat/shooters/sequential_shooters.h"
#include "game/combat/weapons/weapon_ability_base.h"

namespace Prototypes::Duvodoved::Gameplay {

// A short-lived ring of notes that whirls as it flies. It is the notes that hit, and each hit hides the note that made
// it.
class FluteProjectile : public AbilitiesProjectilesBase {
 public:
  void Shoot(std::shared_ptr<ProjectileSettings> _settings) override;

 private:
  void OnUpdate() override;
  void MoveProjectile() override;
  void TryDetectEnemy() override;
  void DeactivateProjectile() override;

  void PlaceNotes();
  void SetNotesShown(bool _shown);

  std::vector<Ref<SpriteRenderer>> spriteRenderers;
  float m_frequency = 11;  // Radians a second.
  float m_lifetime = 0.5f;
  float m_radius = 1;
  float m_angle = 0;
  Duration m_lifetimer;
  BOOST_DESCRIBE_CLASS(FluteProjectile, (AbilitiesProjectilesBase), (), (), (spriteRenderers, m_frequency, m_lifetime))
};

// The weapon that plays rings of notes at the closest enemy.
class Flute : public GameplayWeaponAbilityBase {
  void InitProjectileShooter() override { AddShooter<IntoAttackableProjectilesShooter>(); }
  BOOST_DESCRIBE_CLASS(Flute, (GameplayWeaponAbilityBase), (), (), ())
};

}  // namespace Prototypes::Duvodoved::Gameplay
