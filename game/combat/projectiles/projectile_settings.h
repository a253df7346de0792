#pragma once

#include <memory>

#include "game/framework/core/settings_base.h"
#include "game/framework/foundation.h"

namespace Prototypes::Duvodoved::Gameplay {

// What one projectile does. An authored record never changes: a weapon works on a copy of it, and each projectile on a
// copy of the weapon's. A copy remembers its source, so that a percentage is always one of the authored value.
class ProjectileSettings : public DataAsset {
 public:
  // Neither of these copies the direction.
  std::shared_ptr<ProjectileSettings> GetCopy() const;
  void CopyTo(ProjectileSettings& _settings) const;

  // The hero's damage times the multiplier; the flat Damage where that comes to nothing.
  int GetDamage() const;
  float GetEnemyDetectionSqrDistance() const { return EnemyDetectionDistance * EnemyDetectionDistance; }
  const Vec3& GetMovementDirection() const { return movementDirection; }
  void SetMovementDirection(const Vec3& _direction) { movementDirection = _direction; }

  float GetOriginalArea() const { return GetOriginal().Area; }
  float GetOriginalEnemyDetectionDistance() const { return GetOriginal().EnemyDetectionDistance; }
  float GetOriginalSpeed() const { return GetOriginal().Speed; }
  float GetOriginalDuration() const { return GetOriginal().Duration; }

  int Damage = 0;
  float DamageMultiplier = 0;
  float Speed = 0;                      // Units a second; of an orbit, radians a second.
  float EnemyDetectionDistance = 0;     // The reach of a hit; the radius of an aura.
  float EnemyDetectionInterval = 0.1f;  // The least time between two hits of one projectile.
  float CritChance = 0;
  int PiercingCount = 0;  // Hits beyond the first.
  float Area = 0;         // The radius of an orbit.
  float Knockback = 0;
  float Duration = 0;

 private:
  const ProjectileSettings& GetOriginal() const { return originalSettings ? *originalSettings : *this; }

  Vec3 movementDirection{0};
  Ref<const ProjectileSettings> originalSettings;
  BOOST_DESCRIBE_CLASS(ProjectileSettings, (DataAsset),
                       (Damage, DamageMultiplier, Speed, EnemyDetectionDistance, EnemyDetectionInterval, CritChance,
                        PiercingCount, Area, Knockback, Duration),
                       (), ())
};

// How a weapon fires its volleys. As with its projectiles' settings, a weapon changes only a copy of the authored
// record.
class WeaponSettings : public SettingsBase, public Tracked {
 public:
  std::shared_ptr<WeaponSettings> GetCopy() const;
  float GetOriginalCooldownTime() const { return originalSettings ? originalSettings->CooldownTime : CooldownTime; }

  float CooldownTime = 0;  // From the start of one volley to the start of the next.
  int ProjectilesCount = 0;
  float ProjectileInterval = 0;

 private:
  Ref<const WeaponSettings> originalSettings;
  BOOST_DESCRIBE_CLASS(WeaponSettings, (SettingsBase), (CooldownTime, ProjectilesCount, ProjectileInterval), (), ())
};

}  // namespace Prototypes::Duvodoved::Gameplay
