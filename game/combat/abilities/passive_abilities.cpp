/*
 * Turns a passive's authored base value and level-up amounts into stat changes. The base Init
 * parents the ability under the hero and subscribes to activations; the derived Init then applies
 * the base value, so it has to run before PassiveAbilityLevelUp. The hero changer passes each
 * amount on as it comes, while the weapon changer sums them in currentValue and applies the sum to
 * owned weapons and to those activated later.
 */
#include "game/combat/abilities/passive_abilities.h"

#include "game/combat/abilities/abilities_controller.h"
#include "game/combat/battlefield.h"
#include "game/combat/player/player.h"
#include "game/combat/stats/player_stats_changers.h"
#include "game/combat/weapons/weapon_ability_base.h"

namespace Prototypes::Duvodoved::Gameplay {

void PassiveAbilityBase::Init(const std::shared_ptr<AbilityData>& _abilityData) {
  AbilityBase::Init(_abilityData);
  GetTransform().SetParent(Battlefield::GetHero()->GetPassiveAbilitiesParent());
  AbilitiesController::Instance()->OnAbilityActivated.Add(this, &PassiveAbilityBase::AbilityActivated);
  CheckBaseValue();
}

void PassiveAbilityBase::CheckBaseValue() const {
  // A zero is reported but not refused: the derived Init still applies it.
  if (value == 0) Log::Info(Describe() + " base value = 0");
}

StatsValueData PassiveAbilityBase::GetChange(float _value) const {
  // Works on a copy, so the stored template keeps its stat, value type and operation.
  StatsValueData change = statsValue;
  change.Value = _value;
  return change;
}

std::string PassiveAbilityBase::Describe() const { return fmt::format("{} ({})", GetName(), TypeName(typeid(*this))); }

void PassiveAbilityPlayerStatsChanger::Init(const std::shared_ptr<AbilityData>& _abilityData) {
  PassiveAbilityBase::Init(_abilityData);
  ApplyValueToStats(value);
}

void PassiveAbilityPlayerStatsChanger::PassiveAbilityLevelUp(const SettingsBase& _settings) {
  // Hands over the step alone, not a total: base 1 and two steps of 1 reach the hero as 1, 1 and
  // 1, making 3.
  if (const auto* step = dynamic_cast<const AmountSettings*>(&_settings)) return ApplyValueToStats(step->Amount);
  Log::Error(Describe() + " wrong settings type detected " + FullTypeName(typeid(_settings)));
}

void PassiveAbilityPlayerStatsChanger::ApplyValueToStats(float _value) const {
  Battlefield::GetHero()->GetStatsChanger().ApplyToStats(GetChange(_value));
}

void PassiveAbilityWeaponStatsChanger::Init(const std::shared_ptr<AbilityData>& _abilityData) {
  PassiveAbilityBase::Init(_abilityData);
  currentValue = value;
  ApplyCurrentStatsValueToAllWeapons();
}

void PassiveAbilityWeaponStatsChanger::PassiveAbilityLevelUp(const SettingsBase& _settings) {
  const auto* step = dynamic_cast<const AmountSettings*>(&_settings);
  if (!step) return Log::Error(Describe() + " Wrong settings type detected");
  // Summed before it is applied: with base 10 and a step of 5, the weapons get 15 in place of 10.
  currentValue += step->Amount;
  ApplyCurrentStatsValueToAllWeapons();
}

void PassiveAbilityWeaponStatsChanger::ApplyCurrentStatsValueToAllWeapons() const {
  for (const ActiveAbility& owned : AbilitiesController::Instance()->GetCurrentAbilities()) {
    ApplyCurrentStatsValueToWeapon(owned);
  }
}

void PassiveAbilityWeaponStatsChanger::ApplyCurrentStatsValueToWeapon(const ActiveAbility& _ability) const {
  if (const auto weapon = _ability.SpawnedAbility.As<GameplayWeaponAbilityBase>()) {
    weapon->GetStatsChanger().ApplyToStats(GetChange(currentValue));
  }
}

}  // namespace Prototypes::Duvodoved::Gameplay
