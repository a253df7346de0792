#pragma once

#include "game/combat/abilities/abilities_data_holder.h"

namespace Prototypes::Duvodoved::Gameplay {

class GameplayAbilitiesController;

// How many different abilities of each type the hero may own at once.
class LevelUpAbilitiesGetterBase : public DataAsset {
 public:
  struct MaxAbilityActivationAmount {
    Gameplay::AbilityType AbilityType{};
    int ActivationsAmount = 0;
    BOOST_DESCRIBE_CLASS(MaxAbilityActivationAmount, (), (AbilityType, ActivationsAmount), (), ())
  };

  int GetMaxAbilitiesActivationsAmount(AbilityType _type) const;

 private:
  std::vector<MaxAbilityActivationAmount> maxActivationsAmount;
  BOOST_DESCRIBE_CLASS(LevelUpAbilitiesGetterBase, (DataAsset), (), (), (maxActivationsAmount))
};

// The rule for what a level-up offers. It is only weapons until the hero has picked a few; after that, whatever can
// still be levelled up or has a free slot, all with the same chance.
class LevelUpAbilitiesGetter : public LevelUpAbilitiesGetterBase {
 public:
  static constexpr AbilityType WEAPON_ABILITY_TYPE = AbilityType::Weapon;

  AbilityList GetLevelUpAbilities(AbilityList _pool, int _abilitiesAmount,
                                  const GameplayAbilitiesController& _owned) const;

 private:
  bool IsAbilityAllowed(const AbilityData& _ability, const GameplayAbilitiesController& _owned) const;

  int requiredWeaponAbilitiesLevelUpsAmount = 0;
  BOOST_DESCRIBE_CLASS(LevelUpAbilitiesGetter, (LevelUpAbilitiesGetterBase), (), (),
                       (requiredWeaponAbilitiesLevelUpsAmount))
};

}  // namespace Prototypes::Duvodoved::Gameplay
