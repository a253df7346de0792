/*
 * Decides what a level-up may offer, given a pool and the abilities already owned. Each candidate
 * is checked against the owned list, and the survivors are shuffled and cut to the amount asked
 * for. Nothing here changes the controller, so the same state can be asked again and give another
 * draw.
 */
#include "game/combat/abilities/level_up_abilities_getter.h"

#include "game/combat/abilities/gameplay_abilities_controller.h"

namespace Prototypes::Duvodoved::Gameplay {

int LevelUpAbilitiesGetterBase::GetMaxAbilitiesActivationsAmount(AbilityType _type) const {
  const auto entry = std::ranges::find(maxActivationsAmount, _type, &MaxAbilityActivationAmount::AbilityType);
  if (entry != maxActivationsAmount.end()) return entry->ActivationsAmount;
  Logger::LogError(
      fmt::format("Max active abilities of type {} not found", boost::describe::enum_to_string(_type, "?")));
  // A limit of 0 means that no new ability of this type passes the slot check below.
  return 0;
}

AbilityList LevelUpAbilitiesGetter::GetLevelUpAbilities(AbilityList _pool, int _abilitiesAmount,
                                                        const GameplayAbilitiesController& _owned) const {
  std::erase_if(_pool, [&](const auto& _ability) { return !IsAbilityAllowed(*_ability, _owned); });
  // Shuffling before the cut gives every survivor the same chance, whatever its place in the
  // catalogue.
  Random::Shuffle(_pool);
  if (std::ssize(_pool) < _abilitiesAmount) {
    Log::Info("Not enough abilites to return");
  } else {
    _pool.resize(std::max(_abilitiesAmount, 0));
  }
  return _pool;
}

bool LevelUpAbilitiesGetter::IsAbilityAllowed(const AbilityData& _ability,
                                              const GameplayAbilitiesController& _owned) const {
  const AbilityType type = _owned.GetAbilityTypeFromData(_ability);
  int weaponActivations = 0;
  int slotsTaken = 0;
  for (const ActiveAbility& each : _owned.GetCurrentAbilities()) {
    const AbilityType ownedType = _owned.GetAbilityTypeFromData(*each.AbilityData);
    // Activations add up over levels while slots count abilities: one weapon picked three times
    // gives 3 activations but takes one slot.
    if (ownedType == WEAPON_ABILITY_TYPE) weaponActivations += each.ActivationsCount;
    if (ownedType == type) ++slotsTaken;
  }

  // With 3 required and 2 reached, a passive is refused even if its slots are free.
  if (weaponActivations < requiredWeaponAbilitiesLevelUpsAmount) return type == WEAPON_ABILITY_TYPE;
  // An owned ability already has its slot, so a full type does not stop it from levelling up.
  if (_owned.GetActivationsAmount(_ability) > 0) return _owned.CanLevelUpAbility(_ability);
  return slotsTaken < GetMaxAbilitiesActivationsAmount(type);
}

}  // namespace Prototypes::Duvodoved::Gameplay
