/*
 * Gives a day's reward by its type: a chest's own list, a currency as a list of one, or an empty
 * list with an error.
 */
#include "game/menu/daily_bonus/main_menu_reward.h"

#include "platform/text/enum_names.h"

namespace Prototypes::MainMenu {

RewardList MainMenuReward::GiveReward() const {
  if (rewardType == RewardType::Chest) return chestData->GiveRewards();
  if (rewardType == RewardType::Currency) return {currencyReward.GiveReward()};
  Logger::LogError("Daily reward type not recognised " + platform::EnumName(rewardType));
  return {};
}

}  // namespace Prototypes::MainMenu
