/*
 * Wraps an ability as a reward, so that it can travel in the same lists as other rewards.
 */
#pragma once

#include "game/combat/abilities/ability_data.h"
#include "game/menu/rewards/reward_data.h"

namespace Prototypes {

// An ability that was won in a run.
class AbilityRewardData : public RewardData {
 public:
  // The ability must not be null. Bases are initialised before members, so the icon is read before
  // the pointer is moved away.
  explicit AbilityRewardData(std::shared_ptr<Duvodoved::Gameplay::AbilityData> _abilityData)
      : RewardData(_abilityData->GetIcon(), {}), abilityData(std::move(_abilityData)) {}

  const std::shared_ptr<Duvodoved::Gameplay::AbilityData>& GetAbilityData() const { return abilityData; }

 private:
  std::shared_ptr<Duvodoved::Gameplay::AbilityData> abilityData;
};

}  // namespace Prototypes
