/*
 * Changes four numbers of a weapon in place: damage multiplier, cooldown, projectile speed and
 * effect duration. An amount is added to the number as it stands. A percentage, which the last
 * three accept, rebuilds the number from its original value, replays the level-up steps up to the
 * weapon's current level and then adds its share. The holder's constructor registers the changers,
 * all bound to the same weapon settings.
 */
#include "game/combat/stats/weapon_stats_changers.h"

#include "game/combat/abilities/level_uppers.h"
#include "game/combat/weapons/weapon_ability_base.h"

namespace Prototypes::Duvodoved::Gameplay {

namespace {

using Settings = WeaponAbilityStatsChangersHolder::Settings;

// Changes one number of a weapon, unless the weapon blocks that stat.
class AbilityWeaponStatsChanger : public StatsChanger {
 public:
  AbilityWeaponStatsChanger(StatsType _type, const Settings& _settings, float& _value)
      : StatsChanger(_type), settings(_settings), value(_value) {}

  void ApplyStats(const StatsValueData& _stats) override {
    // A blocked stat is skipped without a log entry, and ApplyToStats still returns true for it.
    if (std::ranges::count(settings.BlockedStats, GetStatsType()) == 0) StatsChanger::ApplyStats(_stats);
  }

 protected:
  // For a stat that takes percentages, this amount lasts until the next percentage, which starts
  // again from the original value.
  void IncreaseStatsByAmount(float _value, Operation _operation) override { value += Signed(_value, _operation); }

  // LevelUpper is the kind of step that changes the same number.
  template <class LevelUpper>
  void ApplyPercentFromOriginalValue(float _originalValue, float _percent, Operation _operation) {
    // The order matters: the steps change this same number, so they must run after the reset and
    // before the percentage. With an original cooldown of 2, steps that take off 0.5 and a 10
    // percent cut, it goes 2, 1.5, 1.3. Earlier percentages are replaced, not stacked.
    value = _originalValue;
    ActivateLevelUppersOfType<LevelUpper>(settings.Weapon.GetCurrentLevel());
    // The share comes from the original value, not from the leveled one, and the result stops at
    // 0.
    value = std::max(value + Signed(GetPercent(_originalValue, _percent), _operation), 0.0f);
  }

  Settings settings;
  // Bound to the number in the settings passed in, so those must outlive this changer.
  float& value;

 private:
  template <class LevelUpper>
  void ActivateLevelUppersOfType(int _level) {
    // Held in a local for the whole loop because the steps receive only a raw pointer to it.
    const auto levelUpSettings = settings.Weapon.GetWeaponLevelUpSettings();
    // Level 3 replays the first three holders, so the level must not exceed their number.
    for (const AbilityLevelUppersHolder& step : settings.LevelUppersHolders.first(_level)) {
      for (const auto& upper : step.LevelUppers) {
        // Steps of other kinds are passed over, as their numbers were not reset and would be
        // raised twice.
        if (dynamic_cast<const LevelUpper*>(upper.get())) upper->GiveLevelUp(settings.Weapon, levelUpSettings.get());
      }
    }
  }
};

struct AbilityWeaponProjectileDamageMultiplierChanger : AbilityWeaponStatsChanger {
  explicit AbilityWeaponProjectileDamageMultiplierChanger(const Settings& _settings)
      : AbilityWeaponStatsChanger(StatsType::DamageMultiplier, _settings,
                                  _settings.ProjectileSettings.DamageMultiplier) {}

  void IncreaseStatsByAmount(float _value, Operation _operation) override {
    // Only whole steps count: 1.9 adds 1 and 0.5 adds nothing. Percentages are not overridden
    // here, so they are logged as unsupported.
    value += static_cast<float>(SignedWhole(_value, _operation));
  }
};

struct AbilityWeaponCooldownChanger : AbilityWeaponStatsChanger {
  explicit AbilityWeaponCooldownChanger(const Settings& _settings)
      : AbilityWeaponStatsChanger(StatsType::Cooldown, _settings, _settings.WeaponSettings.CooldownTime) {}

  void IncreaseStatsByPercent(float _percent, Operation _operation) override {
    ApplyPercentFromOriginalValue<CooldownReducer>(settings.WeaponSettings.GetOriginalCooldownTime(), _percent,
                                                   _operation);
  }
};

struct AbilityWeaponProjectileSpeedChanger : AbilityWeaponStatsChanger {
  explicit AbilityWeaponProjectileSpeedChanger(const Settings& _settings)
      : AbilityWeaponStatsChanger(StatsType::ProjectileSpeed, _settings, _settings.ProjectileSettings.Speed) {}

  void IncreaseStatsByPercent(float _percent, Operation _operation) override {
    // An original speed of 10, steps worth 2 and a 50 percent raise give 17.
    ApplyPercentFromOriginalValue<SpeedIncreaser>(settings.ProjectileSettings.GetOriginalSpeed(), _percent, _operation);
  }
};

struct AbilityWeaponProjectileDurationChanger : AbilityWeaponStatsChanger {
  // The EffectDuration stat acts on the projectile's Duration.
  explicit AbilityWeaponProjectileDurationChanger(const Settings& _settings)
      : AbilityWeaponStatsChanger(StatsType::EffectDuration, _settings, _settings.ProjectileSettings.Duration) {}

  void IncreaseStatsByPercent(float _percent, Operation _operation) override {
    ApplyPercentFromOriginalValue<DurationIncreaser>(settings.ProjectileSettings.GetOriginalDuration(), _percent,
                                                     _operation);
  }
};

}  // namespace

// A stat without a changer here makes ApplyToStats log an error and return false.
WeaponAbilityStatsChangersHolder::WeaponAbilityStatsChangersHolder(const Settings& _settings) {
  Add(std::make_unique<AbilityWeaponProjectileDamageMultiplierChanger>(_settings));
  Add(std::make_unique<AbilityWeaponCooldownChanger>(_settings));
  Add(std::make_unique<AbilityWeaponProjectileSpeedChanger>(_settings));
  Add(std::make_unique<AbilityWeaponProjectileDurationChanger>(_settings));
}

}  // namespace Prototypes::Duvodoved::Gameplay
