/*
 * Sets up an ability and walks it through its authored steps. AbilityBase::Init must run before
 * any level-up, since it creates the controller and hands it the steps and settings. From then on
 * a single index marks the last step applied, and the level, the limit and the next description
 * all follow from it.
 */
#include "game/combat/abilities/ability_base.h"

namespace Prototypes::Duvodoved::Gameplay {

void AbilityLevelUpController::Init(AbilityBase& _ability, std::span<const AbilityLevelUppersHolder> _levelUppersHolder,
                                    std::shared_ptr<SettingsBase> _abilityLevelUpSettings) {
  ability = _ability;
  levelUppersHolder = _levelUppersHolder;
  abilityLevelUpSettings = std::move(_abilityLevelUpSettings);
  currentLevelUppersIndex = -1;
  isInitialized = true;
}

bool AbilityLevelUpController::CanLevelUp() const {
  CheckInitialization();
  // With three steps this holds at levels 0, 1 and 2 and fails at 3, where no step is left.
  return GetCurrentLevel() < std::ssize(levelUppersHolder);
}

void AbilityLevelUpController::LevelUpAbility() {
  if (!CanLevelUp()) {
    return Log::Info(
        fmt::format("Unable to level up ability {} not enough level uppers, index: {}, level uppers count: {}",
                    GetName(), GetCurrentLevel(), levelUppersHolder.size()),
        GetName());
  }
  // The index moves before the step is applied, from -1 to 0 on the first level-up, so
  // GetCurrentLevel already counts this step while its changes run.
  for (const auto& upper : levelUppersHolder[++currentLevelUppersIndex].LevelUppers) {
    upper->GiveLevelUp(*ability, abilityLevelUpSettings.get());
  }
}

std::string AbilityLevelUpController::GetNextLevelUpDescription() const {
  if (!CanLevelUp()) {
    Log::Info("Unable to get ability description " + GetName() + " not enough level uppers", GetName());
    return {};
  }
  std::string description;
  // The current level is also the index of the next step, so reading the text advances nothing.
  for (const auto& upper : levelUppersHolder[GetCurrentLevel()].LevelUppers) {
    description.append(upper->GetDescription()).append(ABILITIES_DESCRIPTION_SEPARATOR);
  }
  return description;
}

void AbilityLevelUpController::CheckInitialization() const {
  if (isInitialized) return;
  // This only logs and the caller carries on. Before Init the span is empty, so CanLevelUp then
  // gives false.
  Log::Error(
      "You are attempting to use an uninitialized AbilityLevelUpController. Please ensure you initialize it before "
      "use.");
}

void AbilityBase::Init(const std::shared_ptr<AbilityData>& _abilityData) {
  // The data is stored first because the controller keeps only a view of the steps inside it.
  abilityData = _abilityData;
  abilitiesLevelUpController = CreateLevelUpController();
  abilitiesLevelUpController->Init(*this, abilityData->GetLevelUppersHolder(), GetAbilityLevelUpSettings());
}

}  // namespace Prototypes::Duvodoved::Gameplay
