/*
 * Notes rewards as they drop, later sends them all to the player and reports when the last has
 * been collected. Each reward leaves the list through its own OnCollected, and Update watches for
 * the list to run empty.
 */
#include "game/run/drops/rewards_collector.h"

#include "game/run/drops/droppers.h"
#include "game/run/drops/reward.h"

namespace Prototypes::Duvodoved::Gameplay {

void RewardsCollector::SetDroppedRewardsDetectionState(bool _enabled) {
  // Removing first keeps a repeated enable from subscribing twice and listing each reward twice.
  RewardsDropper::OnRewardDropped.Remove(this);
  if (_enabled) RewardsDropper::OnRewardDropped.Add(this, &RewardsCollector::EnemyRewardDropped);
}

void RewardsCollector::CollectDetectedRewards(Callback<> _onComplete) {
  onRewardsCollected = std::move(_onComplete);
  SetDroppedRewardsDetectionState(false);
  for (const Ref<Reward>& reward : detectedRewards) reward->ForceStartCollectionProcess();
}

void RewardsCollector::PrepareForDestruction() {
  UpdatableClassBase::PrepareForDestruction();
  SetDroppedRewardsDetectionState(false);
}

void RewardsCollector::Update() {
  // The list stays empty on later frames, so the callback is taken out as it is called and runs
  // once.
  if (detectedRewards.empty()) std::exchange(onRewardsCollected, nullptr)();
}

void RewardsCollector::EnemyRewardDropped(Reward& _reward) {
  detectedRewards.push_back(_reward);
  _reward.OnCollected.Add(this, &RewardsCollector::RewardCollected);
}

void RewardsCollector::RewardCollected(Reward& _reward) {
  _reward.OnCollected.Remove(this);
  std::erase(detectedRewards, &_reward);
}

}  // namespace Prototypes::Duvodoved::Gameplay
