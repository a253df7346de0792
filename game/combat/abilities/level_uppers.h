#pragma once

#include "game/combat/abilities/ability_data.h"

namespace Prototypes::Duvodoved::Gameplay {

// What a weapon offers to its level uppers: its own two records.
struct WeaponAbilityLevelUpSettings : SettingsBase {
  std::shared_ptr<Gameplay::ProjectileSettings> ProjectileSettings;
  std::shared_ptr<Gameplay::WeaponSettings> WeaponSettings;
};

// Base of the changes to a weapon. Percentages are of the authored value, so steps add up rather than compound.
class WeaponLevelUpper : public AbilityLevelUpper {
 public:
  void GiveLevelUp(AbilityBase& _ability, const SettingsBase* _levelUpSettings) const final;

 private:
  virtual void Apply(ProjectileSettings& _projectile, WeaponSettings& _weapon) const = 0;
  BOOST_DESCRIBE_CLASS(WeaponLevelUpper, (AbilityLevelUpper), (), (), ())
};

// Harder hits.
class AbilityDamageMultiplierIncreaser : public WeaponLevelUpper {
  void Apply(ProjectileSettings& _projectile, WeaponSettings& _weapon) const override;
  std::string GetDescription() const override { return fmt::format("Damage multiplier up by {}.", increaseAmount); }

  float increaseAmount = 0;
  BOOST_DESCRIBE_CLASS(AbilityDamageMultiplierIncreaser, (WeaponLevelUpper), (), (), (increaseAmount))
};

// A wider orbit.
class AreaIncreaser : public WeaponLevelUpper {
  void Apply(ProjectileSettings& _projectile, WeaponSettings& _weapon) const override;
  std::string GetDescription() const override { return fmt::format("Base Area up by {}%.", increasePercent); }

  int increasePercent = 0;
  BOOST_DESCRIBE_CLASS(AreaIncreaser, (WeaponLevelUpper), (), (), (increasePercent))
};

// Fewer seconds between volleys.
class CooldownReducer : public WeaponLevelUpper {
  void Apply(ProjectileSettings& _projectile, WeaponSettings& _weapon) const override;
  std::string GetDescription() const override { return fmt::format("Cooldown reduced by {} seconds.", amount); }

  float amount = 0;
  BOOST_DESCRIBE_CLASS(CooldownReducer, (WeaponLevelUpper), (), (), (amount))
};

// More seconds of life for each projectile.
class DurationIncreaser : public WeaponLevelUpper {
  void Apply(ProjectileSettings& _projectile, WeaponSettings& _weapon) const override;
  std::string GetDescription() const override { return fmt::format("Effect lasts {} seconds longer.", amount); }

  float amount = 0;
  BOOST_DESCRIBE_CLASS(DurationIncreaser, (WeaponLevelUpper), (), (), (amount))
};

// A longer reach for each hit, or a larger aura.
class EnemyDetectionDistanceIncreaser : public WeaponLevelUpper {
  void Apply(ProjectileSettings& _projectile, WeaponSettings& _weapon) const override;
  std::string GetDescription() const override { return fmt::format("Base Area up by {}%.", increasePercent); }

  float increasePercent = 0;
  BOOST_DESCRIBE_CLASS(EnemyDetectionDistanceIncreaser, (WeaponLevelUpper), (), (), (increasePercent))
};

// More hits before a projectile is spent.
class PiercingCountIncreaser : public WeaponLevelUpper {
  void Apply(ProjectileSettings& _projectile, WeaponSettings& _weapon) const override;
  std::string GetDescription() const override { return fmt::format("Passes through {} more enemy.", amount); }

  int amount = 0;
  BOOST_DESCRIBE_CLASS(PiercingCountIncreaser, (WeaponLevelUpper), (), (), (amount))
};

// More projectiles in each volley.
class ProjectilesCountIncreaser : public WeaponLevelUpper {
  void Apply(ProjectileSettings& _projectile, WeaponSettings& _weapon) const override;
  std::string GetDescription() const override { return fmt::format("Fires {} more projectile.", amount); }

  int amount = 0;
  BOOST_DESCRIBE_CLASS(ProjectilesCountIncreaser, (WeaponLevelUpper), (), (), (amount))
};

// Faster projectiles.
class SpeedIncreaser : public WeaponLevelUpper {
  void Apply(ProjectileSettings& _projectile, WeaponSettings& _weapon) const override;
  std::string GetDescription() const override { return fmt::format("Base speed up by {}%.", increasePercent); }

  int increasePercent = 0;
  BOOST_DESCRIBE_CLASS(SpeedIncreaser, (WeaponLevelUpper), (), (), (increasePercent))
};

// The step of a passive: an amount, which means whatever that passive makes of it, and its own description.
class PassiveAbilityLevelUpAmountSender : public AbilityLevelUpper {
  void GiveLevelUp(AbilityBase& _ability, const SettingsBase* _levelUpSettings) const override;
  std::string GetDescription() const override { return description; }

  float value = 0;
  std::string description;
  BOOST_DESCRIBE_CLASS(PassiveAbilityLevelUpAmountSender, (AbilityLevelUpper), (), (), (value, description))
};

}  // namespace Prototypes::Duvodoved::Gameplay
