#pragma once

#include <deque>

#include "game/combat/abilities/abilities_data_holder.h"
#include "game/combat/abilities/ability_base.h"
#include "game/framework/core/singleton.h"

namespace Prototypes::Duvodoved::Gameplay {

// One ability that the hero owns.
struct ActiveAbility {
  // One without a component has no last level: only its count rises.
  bool CanLevelUp() const { return !SpawnedAbility || SpawnedAbility->CanLevelUp(); }

  std::shared_ptr<Gameplay::AbilityData> AbilityData;
  int ActivationsCount = 0;  // Its level, as the player counts.
  Ref<AbilityBase> SpawnedAbility;
};

// Keeps the abilities that the hero owns. Activating one gives it, or levels it up if it is owned already.
class AbilitiesController : public Singleton<AbilitiesController> {
 public:
  // A record stays where it is while others are added.
  using ActiveAbilities = std::deque<ActiveAbility>;

  // The count rises even past the last level, so ask CanLevelUpAbility first.
  const ActiveAbility& ActivateAbility(const std::shared_ptr<AbilityData>& _abilityData);
  // What to offer at a level-up: that many different abilities, or all that there are.
  virtual AbilityList GetLevelUpAbilities(int _abilitiesAmount) const;

  // In the order of first activation.
  const ActiveAbilities& GetCurrentAbilities() const { return activeAbilities; }
  int GetActivationsAmount(const AbilityData& _abilityData) const;
  // True for one that is not owned yet.
  bool CanLevelUpAbility(const AbilityData& _abilityData) const;
  Ref<AbilityBase> TryGetSpawnedAbility(const AbilityData& _abilityData) const;

  // After every activation, once the level-up has been applied.
  Event<const ActiveAbility&> OnAbilityActivated;

 protected:
  const ActiveAbility* TryGetActiveAbility(const AbilityData& _abilityData) const;

  std::shared_ptr<AbilitiesDataHolder> abilitiesHolder;

 private:
  static Ref<AbilityBase> Spawn(const std::shared_ptr<AbilityData>& _abilityData);
  AbilityList GetReadyToLevelUpAbilities() const;

  ActiveAbilities activeAbilities;
  BOOST_DESCRIBE_CLASS(AbilitiesController, (Singleton), (), (abilitiesHolder), ())
};

}  // namespace Prototypes::Duvodoved::Gameplay
