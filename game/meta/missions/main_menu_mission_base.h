#pragma once

#include "game/menu/rewards/game_reward.h"
#include "game/meta/missions/framework/mission.h"

namespace Prototypes::Missions {

// Only the daily missions are ever reset.
BOOST_DEFINE_ENUM_CLASS(MainMenuMissionType, Daily, Weekly, Achievements)

// A reward of the game's own kind, offered through a mission.
class MainMenuMissionReward : public GameReward, public IMissionReward {
 public:
  Sprite GetImage() const override { return GetVisuals().image; }
  Vec2 GetImageResolution() const override { return GetVisuals().imageResolution; }
  std::string GetDescription() const override { return GetVisuals().description; }
  RewardList GiveReward() const override { return GiveRewards(); }

 private:
  BOOST_DESCRIBE_CLASS(MainMenuMissionReward, (GameReward), (), (), ())
};

// Base of the game's missions: a count towards a required amount, kept in the save, and rewards for reaching it. None
// is shown or counts before the equipment tutorial has been completed.
class MainMenuMissionBase : public Component, public IMission {
 public:
  static inline Event<MainMenuMissionBase&> MissionCompleted;
  static inline Event<MainMenuMissionBase&> MissionRewardCollected;

  const std::string& GetMissionIdentifier() const { return missionIdentifier; }
  const std::string& GetMissionName() const override { return missionDescription; }
  const std::string& GetMissionDescription() const override { return missionDescription; }
  std::vector<const IMissionReward*> GetRewards() const override;

  virtual int GetRequiredAmount() const = 0;
  virtual int LoadProgress() const;
  MissionProgress GetProgress() const final;
  bool IsCompleted() const override { return LoadProgress() >= GetRequiredAmount(); }
  bool IsAllowedToUse() const override;
  bool IsRewardsClaimed() const final { return LoadIsRewardGiven(); }

  void GoToMission() override {}
  RewardList ClaimRewards() final;
  void ResetMission() override { ClearSave(); }

 protected:
  bool ShouldCount() const { return !IsCompleted() && IsAllowedToUse(); }
  // A completed mission never changes.
  void TryIncreaseMissionProgress(int _amount = 1);

  void SaveProgress(int _progress) const;
  void SaveRewardGiven() const;
  bool LoadIsRewardGiven() const;
  void ClearSave() const;

 private:
  std::string missionDescription;
  std::vector<std::shared_ptr<MainMenuMissionReward>> rewards;
  std::string missionIdentifier;  // Its key in the save, so unique among all missions.
  BOOST_DESCRIBE_CLASS(MainMenuMissionBase, (Component), (), (), (missionDescription, rewards, missionIdentifier))
};

// Base of the missions that count an event of the game. They listen from Init, if they still have something to count,
// until the next reset.
class ListeningMission : public MainMenuMissionBase {
 public:
  void Init() override;
  void ResetMission() override;

 protected:
  // Called only for a change.
  virtual void SetListenerState(bool _enabled) = 0;

  template <class... Args, class Function>
  void SetListener(Event<Args...>& _event, bool _enabled, Function _function) {
    if (_enabled) {
      _event.Add(this, std::move(_function));
    } else {
      _event.Remove(this);
    }
  }

 private:
  bool isListenerActive = false;
  BOOST_DESCRIBE_CLASS(ListeningMission, (MainMenuMissionBase), (), (), ())
};

}  // namespace Prototypes::Missions
