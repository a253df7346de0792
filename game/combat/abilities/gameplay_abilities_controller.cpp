/*
 * Adds unlocking, types and restoring to the base controller, all resting on one catalogue.
 * OnCreate settles that catalogue and the unlocked list, so it has to run before the other
 * methods. A level-up offer starts from the catalogue, loses what is locked, and goes to the
 * getter, which reads this controller back for what is owned. Restoring a run replays ordinary
 * activations instead of writing counts directly.
 */
#include "game/combat/abilities/gameplay_abilities_controller.h"

#include "game/combat/abilities/level_up_abilities_getter.h"

namespace Prototypes::Duvodoved::Gameplay {

void GameplayAbilitiesController::OnCreate() {
  AbilitiesController::OnCreate();
  const bool isCatalogue = ToTypeConverter::TryConvertToType<GameplayAbilitiesDataHolder>(abilitiesHolder.get());
  // A holder of another kind gives way to an empty catalogue. The base field is replaced too, so
  // both classes read the same object, and the static cast below relies on this check.
  if (!isCatalogue) abilitiesHolder = std::make_shared<GameplayAbilitiesDataHolder>();
  catalogue = std::static_pointer_cast<GameplayAbilitiesDataHolder>(abilitiesHolder);
  unlockedAbilities = catalogue->GetUnlockedFromStartAbilities();
}

void GameplayAbilitiesController::UnlockAbility(const std::shared_ptr<AbilityData>& _data) {
  if (!IsAbilityUnlocked(_data)) unlockedAbilities.push_back(_data);
}

void GameplayAbilitiesController::UnlockAllAbilities() {
  for (const auto& ability : catalogue->GetAbilitiesData()) UnlockAbility(ability);
}

bool GameplayAbilitiesController::IsAbilityUnlocked(const std::shared_ptr<AbilityData>& _data) const {
  return std::ranges::find(unlockedAbilities, _data) != unlockedAbilities.end();
}

void GameplayAbilitiesController::GiveFirstAbility() {
  const AbilityList abilities = catalogue->GetAbilitiesData();
  // This is an ordinary activation, so calling it when that ability is owned levels it up.
  if (!abilities.empty()) ActivateAbility(abilities.front());
}

AbilityList GameplayAbilitiesController::GetLevelUpAbilities(int _abilitiesAmount) const {
  AbilityList pool = catalogue->GetAbilitiesData();
  // Filtering the catalogue, not handing out the unlocked list, keeps out an unlocked ability that
  // the catalogue lacks, and repeats in the unlocked list do no harm.
  std::erase_if(pool, [this](const auto& _ability) { return !IsAbilityUnlocked(_ability); });
  return levelUpAbilitiesGetter->GetLevelUpAbilities(std::move(pool), _abilitiesAmount, *this);
}

int GameplayAbilitiesController::SetActiveAbilities(std::span<const ActiveAbility> _restored) {
  int levelUpsDone = 0;
  for (const ActiveAbility& record : _restored) {
    if (!record.AbilityData) continue;
    // Each activation raises the count by one, which ends the loop. A record of 3 for an ability
    // not owned yet takes three activations: one spawns it and two level it up. A count already
    // reached takes none, and nothing is ever lowered.
    for (; GetActivationsAmount(*record.AbilityData) < record.ActivationsCount; ++levelUpsDone) {
      ActivateAbility(record.AbilityData);
    }
  }
  return levelUpsDone;
}

std::shared_ptr<AbilityData> GameplayAbilitiesController::GetAbilityDataFromIdentifier(
    std::string_view _identifier) const {
  for (const auto& ability : catalogue->GetAbilitiesData()) {
    if (ability->GetUniqueIdentifier() == _identifier) return ability;
  }
  Logger::LogError(fmt::format("Ability data not found for identifier: {}", _identifier));
  return nullptr;
}

AbilityType GameplayAbilitiesController::GetAbilityTypeFromData(const AbilityData& _data) const {
  for (const AbilityType type : {AbilityType::Weapon, AbilityType::Passive}) {
    for (const auto& ability : catalogue->GetAbilitiesByType(type)) {
      // The match is by identifier, so another data object with the same identifier gets the same
      // type. Weapons are searched first and win if both groups hold it.
      if (ability->GetUniqueIdentifier() == _data.GetUniqueIdentifier()) return type;
    }
  }
  Log::Error(fmt::format("Ability type not found for data: {} ({})", _data.GetAssetName(), TypeName(typeid(_data))));
  // An unknown ability is treated as a passive after the error, so callers get a usable type
  // either way.
  return AbilityType::Passive;
}

bool GameplayAbilitiesController::IsAbilityOfType(AbilityType _type, const AbilityData& _data) const {
  // Unlike the lookup above, this compares addresses, so an equal identifier is not enough.
  return std::ranges::any_of(catalogue->GetAbilitiesByType(_type),
                             [&](const auto& _ability) { return _ability.get() == &_data; });
}

int GameplayAbilitiesController::GetMaxAbilitiesActivationsAmount(AbilityType _type) const {
  return levelUpAbilitiesGetter->GetMaxAbilitiesActivationsAmount(_type);
}

}  // namespace Prototypes::Duvodoved::Gameplay
