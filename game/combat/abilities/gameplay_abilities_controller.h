#pragma once

#include <span>

#include "game/combat/abilities/abilities_controller.h"

namespace Prototypes::Duvodoved::Gameplay {

class LevelUpAbilitiesGetter;

// The abilities of one run. On top of what the hero owns, it knows what is unlocked, what type each ability is and how
// many of a type fit, and it gives back the abilities of a resumed run.
class GameplayAbilitiesController : public AbilitiesController {
 public:
  static Ref<GameplayAbilitiesController> Instance() {
    return AbilitiesController::Instance().As<GameplayAbilitiesController>();
  }

  void UnlockAbility(const std::shared_ptr<AbilityData>& _data);
  void UnlockAllAbilities();
  // The first of the catalogue, unlocked or not.
  void GiveFirstAbility();
  AbilityList GetLevelUpAbilities(int _abilitiesAmount) const override;
  // Brings each ability up to its count, and returns how many activations that took.
  int SetActiveAbilities(std::span<const ActiveAbility> _restored);

  // Logs an error and gives null for an unknown one.
  std::shared_ptr<AbilityData> GetAbilityDataFromIdentifier(std::string_view _identifier) const;
  AbilityType GetAbilityTypeFromData(const AbilityData& _data) const;
  bool IsAbilityOfType(AbilityType _type, const AbilityData& _data) const;
  // How many different abilities of the type the hero may own.
  int GetMaxAbilitiesActivationsAmount(AbilityType _type) const;

 private:
  void OnCreate() override;
  bool IsAbilityUnlocked(const std::shared_ptr<AbilityData>& _data) const;

  std::shared_ptr<LevelUpAbilitiesGetter> levelUpAbilitiesGetter;
  std::shared_ptr<GameplayAbilitiesDataHolder> catalogue;  // The base's holder, as what it really is.
  AbilityList unlockedAbilities;
  BOOST_DESCRIBE_CLASS(GameplayAbilitiesController, (AbilitiesController), (), (), (levelUpAbilitiesGetter))
};

}  // namespace Prototypes::Duvodoved::Gameplay
