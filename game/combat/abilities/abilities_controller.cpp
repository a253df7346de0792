/*
 * Keeps one record for each owned ability and drives activation, level-up and the basic offer from
 * it. ActivateAbility changes the list, and the queries search it in order by the address of the
 * ability data. The offer starts from the holder's whole list and drops what has reached its last
 * level, so an ability that is not owned yet stays in.
 */
#include "game/combat/abilities/abilities_controller.h"

namespace Prototypes::Duvodoved::Gameplay {

const ActiveAbility& AbilitiesController::ActivateAbility(const std::shared_ptr<AbilityData>& _abilityData) {
  const auto owned = std::ranges::find(activeAbilities, _abilityData, &ActiveAbility::AbilityData);
  const bool isNew = owned == activeAbilities.end();
  // A new record starts at 0 because the increment below serves both cases. The first pick ends at
  // a count of 1 with a fresh clone, the second at 2 with one step applied.
  ActiveAbility& ability = isNew ? activeAbilities.emplace_back(_abilityData, 0, Spawn(_abilityData)) : *owned;
  ++ability.ActivationsCount;
  // A clone made in this call is already at its first level, so levelling it here would skip that
  // level.
  if (!isNew && ability.SpawnedAbility) ability.SpawnedAbility->LevelUp();
  OnAbilityActivated.Raise(ability);
  return ability;
}

Ref<AbilityBase> AbilitiesController::Spawn(const std::shared_ptr<AbilityData>& _abilityData) {
  // The caller still keeps a record when this returns null, so the ability counts as owned and its
  // activations go on rising.
  if (!_abilityData->GetSpawnAbility() || !_abilityData->GetAbilityObject()) {
    Log::Warning("Ability has no object and will do nothing: " + _abilityData->GetUniqueIdentifier());
    return nullptr;
  }
  AbilityBase& ability = Clone(_abilityData->GetAbilityObject());
  ability.Init(_abilityData);
  return ability;
}

AbilityList AbilitiesController::GetLevelUpAbilities(int _abilitiesAmount) const {
  AbilityList ready = GetReadyToLevelUpAbilities();
  // With too few candidates the call still returns them all, unshuffled. With exactly the right
  // number there is nothing to choose, so the order stays as well.
  if (std::ssize(ready) < _abilitiesAmount) {
    Log::Error(fmt::format("Not enought abilites to return, loaded abilities: {}, required: {}",
                           abilitiesHolder->GetAbilitiesData().size(), _abilitiesAmount));
  } else if (std::ssize(ready) > _abilitiesAmount) {
    Random::Shuffle(ready);
    // The clamp matters for a negative amount, which would turn into a huge size once converted to
    // unsigned.
    ready.resize(std::max(_abilitiesAmount, 0));
  }
  return ready;
}

AbilityList AbilitiesController::GetReadyToLevelUpAbilities() const {
  AbilityList ready = abilitiesHolder->GetAbilitiesData();
  std::erase_if(ready, [this](const auto& _ability) { return !CanLevelUpAbility(*_ability); });
  return ready;
}

int AbilitiesController::GetActivationsAmount(const AbilityData& _abilityData) const {
  const ActiveAbility* owned = TryGetActiveAbility(_abilityData);
  return owned ? owned->ActivationsCount : 0;
}

bool AbilitiesController::CanLevelUpAbility(const AbilityData& _abilityData) const {
  const ActiveAbility* owned = TryGetActiveAbility(_abilityData);
  return !owned || owned->CanLevelUp();
}

Ref<AbilityBase> AbilitiesController::TryGetSpawnedAbility(const AbilityData& _abilityData) const {
  const ActiveAbility* owned = TryGetActiveAbility(_abilityData);
  return owned ? owned->SpawnedAbility : nullptr;
}

const ActiveAbility* AbilitiesController::TryGetActiveAbility(const AbilityData& _abilityData) const {
  for (const ActiveAbility& owned : activeAbilities) {
    // Identity is the address, not the identifier, so a second data object with the same
    // identifier counts as not owned.
    if (owned.AbilityData.get() == &_abilityData) return &owned;
  }
  return nullptr;
}

}  // namespace Prototypes::Duvodoved::Gameplay
