#pragma once

#include <vector>

#include "game/framework/core/updatable_class_base.h"

namespace Prototypes::Duvodoved::Gameplay {

class Reward;

// Notes the pickups that fall while it is detecting, and can later pull in those that are still lying there. Init it
// before collecting.
class RewardsCollector : public UpdatableClassBase {
 public:
  void SetDroppedRewardsDetectionState(bool _enabled);
  int GetDetectedRewardsAmount() const { return static_cast<int>(detectedRewards.size()); }

  // Ends the detection, and calls back in the late update after the last one has arrived.
  void CollectDetectedRewards(Callback<> _onComplete);

  void PrepareForDestruction() override;
  void Update() override;
  std::string GetDebugIdentifier() const override { return "RewardsCollector"; }

 private:
  void EnemyRewardDropped(Reward& _reward);
  void RewardCollected(Reward& _reward);

  std::vector<Ref<Reward>> detectedRewards;
  Callback<> onRewardsCollected;  // Set only while collecting.
};

}  // namespace Prototypes::Duvodoved::Gameplay
