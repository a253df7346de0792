#pragma once

#include <set>

#include "game/combat/abilities/ability_data.h"

namespace Prototypes::Duvodoved::Gameplay {

// The abilities that a controller knows.
class AbilitiesDataHolder : public DataAsset {
 public:
  // In authored order, each once.
  virtual AbilityList GetAbilitiesData() const { return WithoutDuplicates(abilitiesData); }

 protected:
  AbilityList WithoutDuplicates(const AbilityList& _abilities) const;
  // The lists are read at every level-up, and a mistake in them is the same each time.
  void ReportOnce(const std::string& _mistake) const;

 private:
  AbilityList abilitiesData;
  mutable std::set<std::string> reportedMistakes;
  BOOST_DESCRIBE_CLASS(AbilitiesDataHolder, (DataAsset), (), (), (abilitiesData))
};

BOOST_DEFINE_ENUM_CLASS(AbilityType, Weapon, Passive)

// The catalogue of a run: every ability, grouped by type, and those that need no unlocking.
class GameplayAbilitiesDataHolder : public AbilitiesDataHolder {
 public:
  struct AbilitiesDataByType {
    Gameplay::AbilityType AbilityType{};
    AbilityList AbilitiesData;
    BOOST_DESCRIBE_CLASS(AbilitiesDataByType, (), (AbilityType, AbilitiesData), (), ())
  };

  AbilityList GetAbilitiesData() const override { return WithoutDuplicates(Flatten(abilitiesDataByType)); }
  const AbilityList& GetAbilitiesByType(AbilityType _type) const;
  AbilityList GetUnlockedFromStartAbilities() const { return Flatten(unlockedAbilities); }

 private:
  static AbilityList Flatten(const std::vector<AbilitiesDataByType>& _groups);

  std::vector<AbilitiesDataByType> abilitiesDataByType;
  std::vector<AbilitiesDataByType> unlockedAbilities;
  BOOST_DESCRIBE_CLASS(GameplayAbilitiesDataHolder, (AbilitiesDataHolder), (), (),
                       (abilitiesDataByType, unlockedAbilities))
};

}  // namespace Prototypes::Duvodoved::Gameplay
