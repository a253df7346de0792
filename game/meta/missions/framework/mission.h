#pragma once

#include "game/menu/rewards/reward_data.h"

namespace Prototypes::Missions {

// What a mission gives when it is claimed, and how its row shows that.
struct IMissionReward {
  virtual ~IMissionReward() = default;
  virtual Sprite GetImage() const = 0;
  virtual Vec2 GetImageResolution() const = 0;
  // Shown as the reward's amount.
  virtual std::string GetDescription() const = 0;
  virtual RewardList GiveReward() const = 0;
};

// How far a mission has come, as its row's bar and counter show it.
struct MissionProgress {
  float current = 0;
  float required = 0;
};

// All that the lists and screens know of a mission.
struct IMission {
  virtual ~IMission() = default;
  virtual const std::string& GetMissionName() const = 0;
  virtual const std::string& GetMissionDescription() const = 0;
  virtual std::vector<const IMissionReward*> GetRewards() const = 0;
  // Starts listening to the game. It may be called again at any time.
  virtual void Init() = 0;
  virtual MissionProgress GetProgress() const = 0;
  virtual bool IsCompleted() const = 0;
  // Whether it is shown and counts.
  virtual bool IsAllowedToUse() const = 0;
  // Forgets the progress and the claim.
  virtual void ResetMission() = 0;
  virtual void GoToMission() = 0;
  // Tests neither completion nor an earlier claim.
  virtual RewardList ClaimRewards() = 0;
  virtual bool IsRewardsClaimed() const = 0;

  bool IsWaitingForClaim() const { return IsCompleted() && !IsRewardsClaimed(); }
  bool IsFinished() const { return IsCompleted() && IsRewardsClaimed(); }
};

using MissionList = std::vector<Ref<IMission>>;

// Holds missions for the manager, which finds holders among its children.
struct IMissionsHolderBase {
  virtual ~IMissionsHolderBase() = default;
  virtual const MissionList& GetMissions() = 0;
};

// The missions of one group.
template <class TMissionTypeEnum>
struct IMissionsHolder : IMissionsHolderBase {
  virtual TMissionTypeEnum GetMissionsType() const = 0;
};

}  // namespace Prototypes::Missions
