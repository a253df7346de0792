/*
 * Carries out the authored changes of a level-up, by two routes. A weapon change ignores the
 * ability and edits the records that the settings point to, while a passive change ignores the
 * settings and sends its amount to the ability itself. The upper is only read in both cases, so
 * one asset can serve many level-ups.
 */
#include "game/combat/abilities/level_uppers.h"

#include "game/combat/abilities/passive_abilities.h"

namespace Prototypes::Duvodoved::Gameplay {

void WeaponLevelUpper::GiveLevelUp(AbilityBase&, const SettingsBase* _levelUpSettings) const {
  if (const auto* weapon = ToTypeConverter::TryConvertToType<WeaponAbilityLevelUpSettings>(_levelUpSettings)) {
    // The settings are const, but that does not extend to what their shared pointers refer to, so
    // the weapon's own records change. Settings of another type leave everything as it was.
    Apply(*weapon->ProjectileSettings, *weapon->WeaponSettings);
  }
}

void AbilityDamageMultiplierIncreaser::Apply(ProjectileSettings& _projectile, WeaponSettings&) const {
  _projectile.DamageMultiplier += increaseAmount;
}

void AreaIncreaser::Apply(ProjectileSettings& _projectile, WeaponSettings&) const {
  // The share comes from the original value: an area of 4 raised by 10% twice goes to 4.4 and then
  // 4.8, not 4.84.
  _projectile.Area += GetPercent(_projectile.GetOriginalArea(), static_cast<float>(increasePercent));
}

void CooldownReducer::Apply(ProjectileSettings&, WeaponSettings& _weapon) const {
  // The floor keeps the time from going negative: 0.5 less 0.8 gives 0.
  _weapon.CooldownTime = std::max(_weapon.CooldownTime - amount, 0.0f);
}

void DurationIncreaser::Apply(ProjectileSettings& _projectile, WeaponSettings&) const {
  _projectile.Duration += amount;
}

void EnemyDetectionDistanceIncreaser::Apply(ProjectileSettings& _projectile, WeaponSettings&) const {
  _projectile.EnemyDetectionDistance += GetPercent(_projectile.GetOriginalEnemyDetectionDistance(), increasePercent);
}

void PiercingCountIncreaser::Apply(ProjectileSettings& _projectile, WeaponSettings&) const {
  _projectile.PiercingCount += amount;
}

void ProjectilesCountIncreaser::Apply(ProjectileSettings&, WeaponSettings& _weapon) const {
  _weapon.ProjectilesCount += amount;
}

void SpeedIncreaser::Apply(ProjectileSettings& _projectile, WeaponSettings&) const {
  _projectile.Speed += GetPercent(_projectile.GetOriginalSpeed(), static_cast<float>(increasePercent));
}

void PassiveAbilityLevelUpAmountSender::GiveLevelUp(AbilityBase& _ability, const SettingsBase*) const {
  // The amount goes out wrapped in a settings object, and returning here keeps the error below for
  // abilities that are not passives.
  if (auto* passive = dynamic_cast<PassiveAbilityBase*>(&_ability))
    return passive->PassiveAbilityLevelUp(AmountSettings(value));
  Log::Error(fmt::format("{} ({}) passive ability not detected", GetAssetName(), TypeName(typeid(*this))));
}

}  // namespace Prototypes::Duvodoved::Gameplay
