#pragma once

#include "game/combat/abilities/ability_base.h"
#include "game/menu/equipment/items/stats_value_data.h"

namespace Prototypes::Duvodoved::Gameplay {

struct ActiveAbility;

// What a level-up hands to a passive.
struct AmountSettings : SettingsBase {
  explicit AmountSettings(float _amount) : Amount(_amount) {}
  float Amount;
};

// An ability that does not shoot but gives a lasting bonus to one stat. Each kind fixes the stat and how it changes;
// the base value and the amounts of the steps are authored.
class PassiveAbilityBase : public AbilityBase {
 public:
  PassiveAbilityBase(StatsType _type, StatsValueType _valueType, Operation _operation)
      : statsValue{_type, 0, _valueType, _operation} {}

  void Init(const std::shared_ptr<AbilityData>& _abilityData) override;
  virtual void PassiveAbilityLevelUp(const SettingsBase& _settings) = 0;

 protected:
  // Hears of every activation in the run.
  virtual void AbilityActivated(const ActiveAbility& /*_activatedAbility*/) {}
  StatsValueData GetChange(float _value) const;
  std::string Describe() const;

  float value = 0;

 private:
  std::shared_ptr<SettingsBase> GetAbilityLevelUpSettings() const override { return nullptr; }
  void CheckBaseValue() const;

  StatsValueData statsValue;
  BOOST_DESCRIBE_CLASS(PassiveAbilityBase, (AbilityBase), (), (value), ())
};

// A passive for a stat of the hero. It hands over each amount once, and the hero adds them up.
class PassiveAbilityPlayerStatsChanger : public PassiveAbilityBase {
 public:
  using PassiveAbilityBase::PassiveAbilityBase;
  void Init(const std::shared_ptr<AbilityData>& _abilityData) override;
  void PassiveAbilityLevelUp(const SettingsBase& _settings) override;

 private:
  void ApplyValueToStats(float _value) const;

  BOOST_DESCRIBE_CLASS(PassiveAbilityPlayerStatsChanger, (PassiveAbilityBase), (), (), ())
};

// A passive for a stat of all weapons, present and future. It keeps the total and hands over all of it each time, since
// a weapon's percentage replaces the one before.
class PassiveAbilityWeaponStatsChanger : public PassiveAbilityBase {
 public:
  using PassiveAbilityBase::PassiveAbilityBase;
  void Init(const std::shared_ptr<AbilityData>& _abilityData) override;
  void PassiveAbilityLevelUp(const SettingsBase& _settings) override;

 private:
  void AbilityActivated(const ActiveAbility& _activatedAbility) override {
    ApplyCurrentStatsValueToWeapon(_activatedAbility);
  }
  void ApplyCurrentStatsValueToAllWeapons() const;
  // Does nothing for an ability that is no weapon.
  void ApplyCurrentStatsValueToWeapon(const ActiveAbility& _ability) const;

  float currentValue = 0;
  BOOST_DESCRIBE_CLASS(PassiveAbilityWeaponStatsChanger, (PassiveAbilityBase), (), (), ())
};

// The seven passives. Each fixes only its stat, whether it counts in amounts or percent, and its sign; its base value
// and steps are authored.
struct Armor : PassiveAbilityPlayerStatsChanger {
  Armor() : PassiveAbilityPlayerStatsChanger(StatsType::Armor, StatsValueType::Amount, Operation::Add) {}
  BOOST_DESCRIBE_CLASS(Armor, (PassiveAbilityPlayerStatsChanger), (), (), ())
};

struct Attractorb : PassiveAbilityPlayerStatsChanger {
  Attractorb() : PassiveAbilityPlayerStatsChanger(StatsType::PickupRange, StatsValueType::Percent, Operation::Add) {}
  BOOST_DESCRIBE_CLASS(Attractorb, (PassiveAbilityPlayerStatsChanger), (), (), ())
};

struct HollowHeart : PassiveAbilityPlayerStatsChanger {
  HollowHeart() : PassiveAbilityPlayerStatsChanger(StatsType::Health, StatsValueType::Percent, Operation::Add) {}
  BOOST_DESCRIBE_CLASS(HollowHeart, (PassiveAbilityPlayerStatsChanger), (), (), ())
};

struct Pummarola : PassiveAbilityPlayerStatsChanger {
  Pummarola() : PassiveAbilityPlayerStatsChanger(StatsType::HpGeneration, StatsValueType::Amount, Operation::Add) {}
  BOOST_DESCRIBE_CLASS(Pummarola, (PassiveAbilityPlayerStatsChanger), (), (), ())
};

struct Bracer : PassiveAbilityWeaponStatsChanger {
  Bracer() : PassiveAbilityWeaponStatsChanger(StatsType::ProjectileSpeed, StatsValueType::Percent, Operation::Add) {}
  BOOST_DESCRIBE_CLASS(Bracer, (PassiveAbilityWeaponStatsChanger), (), (), ())
};

struct EmptyTome : PassiveAbilityWeaponStatsChanger {
  EmptyTome() : PassiveAbilityWeaponStatsChanger(StatsType::Cooldown, StatsValueType::Percent, Operation::Remove) {}
  BOOST_DESCRIBE_CLASS(EmptyTome, (PassiveAbilityWeaponStatsChanger), (), (), ())
};

struct Spellbinder : PassiveAbilityWeaponStatsChanger {
  Spellbinder()
      : PassiveAbilityWeaponStatsChanger(StatsType::EffectDuration, StatsValueType::Percent, Operation::Add) {}
  BOOST_DESCRIBE_CLASS(Spellbinder, (PassiveAbilityWeaponStatsChanger), (), (), ())
};

}  // namespace Prototypes::Duvodoved::Gameplay
