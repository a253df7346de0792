#pragma once

#include "game/framework/core/singleton.h"
#include "game/menu/rewards/game_reward.h"

namespace Prototypes::MainMenu {

// What the one-time gift holds.
class PreRegistrationRewardData : public DataAsset {
 public:
  const GameReward& GetReward() const { return *reward; }

 private:
  std::shared_ptr<GameReward> reward;
  BOOST_DESCRIBE_CLASS(PreRegistrationRewardData, (DataAsset), (), (), (reward))
};

// Gives the one-time present, then shows it: the chest, its contents, and an offer to wear the first item. The rewards
// are the player's before anything is shown, so quitting halfway loses only that offer.
class PreRegistrationRewardHandler : public Singleton<PreRegistrationRewardHandler> {
 public:
  static constexpr std::string_view REWARD_GIVEN_SAVE_KEY = "pre_registration_reward_given";

  // Completes at once when the present has been given before.
  void TryGivePreRegistrationReward(Callback<> _onComplete = {});
  const PreRegistrationRewardData& GetPreRegistrationReward() const { return *preRegistrationReward; }

 private:
  void ShowRewards(const RewardList& _rewards);
  void OfferToEquip(const RewardList& _rewards);
  void Equip(const Equipment::EquipmentData& _item);
  void CompleteSequence() { std::exchange(sequenceCompleted, nullptr)(); }

  std::shared_ptr<PreRegistrationRewardData> preRegistrationReward;
  Callback<> sequenceCompleted;
  BOOST_DESCRIBE_CLASS(PreRegistrationRewardHandler, (Singleton), (), (), (preRegistrationReward))
};

}  // namespace Prototypes::MainMenu
