/*
 * Turns the authored lists into the ones that controllers read, dropping repeats and logging each
 * distinct mistake once for each holder.
 */
#include "game/combat/abilities/abilities_data_holder.h"

namespace Prototypes::Duvodoved::Gameplay {

AbilityList AbilitiesDataHolder::WithoutDuplicates(const AbilityList& _abilities) const {
  AbilityList distinct;
  for (const auto& ability : _abilities) {
    // Shared pointers compare by address, and the first occurrence wins: A, B, A comes out as A,
    // B.
    if (std::ranges::find(distinct, ability) == distinct.end()) {
      distinct.push_back(ability);
    } else {
      ReportOnce("Ability listed twice: " + ability->GetUniqueIdentifier());
    }
  }
  return distinct;
}

void AbilitiesDataHolder::ReportOnce(const std::string& _mistake) const {
  // The second member of the result is true only when the text was not in the set yet.
  if (reportedMistakes.insert(_mistake).second) Log::Error(_mistake);
}

const AbilityList& GameplayAbilitiesDataHolder::GetAbilitiesByType(AbilityType _type) const {
  const auto group = std::ranges::find(abilitiesDataByType, _type, &AbilitiesDataByType::AbilityType);
  if (group != abilitiesDataByType.end()) return group->AbilitiesData;

  // It is static because the function returns a reference, which must stay valid after the call.
  static const AbilityList NONE;
  ReportOnce(fmt::format("No group of abilities of type {}", boost::describe::enum_to_string(_type, "?")));
  return NONE;
}

AbilityList GameplayAbilitiesDataHolder::Flatten(const std::vector<AbilitiesDataByType>& _groups) {
  AbilityList all;
  for (const auto& group : _groups) all.insert(all.end(), group.AbilitiesData.begin(), group.AbilitiesData.end());
  return all;
}

}  // namespace Prototypes::Duvodoved::Gameplay
