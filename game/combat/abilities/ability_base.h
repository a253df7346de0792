#pragma once

#include <span>

#include "game/combat/abilities/ability_data.h"

namespace Prototypes::Duvodoved::Gameplay {

// Takes an ability through its steps, one at each level-up.
class AbilityLevelUpController : public Component {
 public:
  static constexpr std::string_view ABILITIES_DESCRIPTION_SEPARATOR = "\n";

  void Init(AbilityBase& _ability, std::span<const AbilityLevelUppersHolder> _levelUppersHolder,
            std::shared_ptr<SettingsBase> _abilityLevelUpSettings);

  // The steps applied so far, which is 0 at the first level.
  int GetCurrentLevel() const { return currentLevelUppersIndex + 1; }
  bool CanLevelUp() const;
  void LevelUpAbility();
  // A line for each change of the next step.
  std::string GetNextLevelUpDescription() const;

 private:
  void CheckInitialization() const;

  std::span<const AbilityLevelUppersHolder> levelUppersHolder;  // The ability keeps its data alive.
  std::shared_ptr<SettingsBase> abilityLevelUpSettings;
  Ref<AbilityBase> ability;
  int currentLevelUppersIndex = -1;
  bool isInitialized = false;
  BOOST_DESCRIBE_CLASS(AbilityLevelUpController, (Component), (), (), ())
};

// A weapon or a passive that the hero owns. It is cloned from its template when it is first picked, gains a level each
// time it is picked again, and lasts to the end of the run.
class AbilityBase : public Component {
 public:
  virtual void Init(const std::shared_ptr<AbilityData>& _abilityData);
  virtual void LevelUp() { abilitiesLevelUpController->LevelUpAbility(); }
  bool CanLevelUp() const { return abilitiesLevelUpController->CanLevelUp(); }
  std::string GetLevelUpDescription() const { return abilitiesLevelUpController->GetNextLevelUpDescription(); }

 protected:
  // What its steps may change; null when they need nothing.
  virtual std::shared_ptr<SettingsBase> GetAbilityLevelUpSettings() const = 0;

  Ref<AbilityLevelUpController> abilitiesLevelUpController;
  std::shared_ptr<AbilityData> abilityData;

 private:
  AbilityLevelUpController& CreateLevelUpController() { return GetObject().AddComponent<AbilityLevelUpController>(); }

  BOOST_DESCRIBE_CLASS(AbilityBase, (Component), (), (), ())
};

}  // namespace Prototypes::Duvodoved::Gameplay
