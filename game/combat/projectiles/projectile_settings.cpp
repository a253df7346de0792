/*
 * Copies projectile and weapon settings, linking each copy to its source, and works out a
 * projectile's damage.
 */
#include "game/combat/projectiles/projectile_settings.h"

#include "game/combat/stats/player_manager.h"

namespace Prototypes::Duvodoved::Gameplay {

std::shared_ptr<ProjectileSettings> ProjectileSettings::GetCopy() const {
  auto copy = std::make_shared<ProjectileSettings>();
  CopyTo(*copy);
  return copy;
}

void ProjectileSettings::CopyTo(ProjectileSettings& _settings) const {
  // Visits only the described public members, so a new field must join that list to be copied.
  boost::mp11::mp_for_each<boost::describe::describe_members<ProjectileSettings, boost::describe::mod_public>>(
      [&](auto _field) { _settings.*_field.pointer = this->*_field.pointer; });
  _settings.originalSettings = this;
}

int ProjectileSettings::GetDamage() const {
  if (DamageMultiplier == 0) return Damage;
  // Truncated: 15 * 1.5 gives 22, while 3 * 0.2 gives 0 and falls back to Damage.
  const int scaled = static_cast<int>(PlayerManager::Instance()->GetDamageStats().Value * DamageMultiplier);
  return scaled > 0 ? scaled : Damage;
}

std::shared_ptr<WeaponSettings> WeaponSettings::GetCopy() const {
  auto copy = std::make_shared<WeaponSettings>(*this);
  // Replaces the link that the copy constructor took over from this record.
  copy->originalSettings = this;
  return copy;
}

}  // namespace Prototypes::Duvodoved::Gameplay
