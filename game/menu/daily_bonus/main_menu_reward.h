#pragma once

#include "game/menu/rewards/game_reward.h"
#include "game/menu/shop/catalogue/chest_data.h"

namespace Prototypes::MainMenu {

// One day of the login bonus: how it looks in the calendar, and the currency or chest that it gives.
class MainMenuReward : public DataAsset {
 public:
  // Equipment carries no data and gives nothing.
  enum class RewardType { Currency, Chest, Equipment };
  BOOST_DESCRIBE_NESTED_ENUM(RewardType, Currency, Chest, Equipment)
  using CurrencyRewardGiver = GameReward::CurrencyRewardSettings;

  RewardList GiveReward() const;
  RewardData GetDailyRewardVisualsData() const { return {rewardImage, description}; }
  // Zero leaves the size to whatever shows it.
  Vec2 GetRewardImageResolution() const { return imageResolution; }

 private:
  Sprite rewardImage;
  Vec2 imageResolution{};
  std::string description;
  RewardType rewardType = RewardType::Currency;
  CurrencyRewardGiver currencyReward;
  std::shared_ptr<Prototypes::Shop::ChestData> chestData;
  BOOST_DESCRIBE_CLASS(MainMenuReward, (DataAsset), (), (),
                       (rewardImage, imageResolution, description, rewardType, currencyReward, chestData))
};

using MainMenuRewards = std::vector<std::shared_ptr<MainMenuReward>>;

}  // namespace Prototypes::MainMenu
