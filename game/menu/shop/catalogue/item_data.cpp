/*
 * Grants a currency pack through the reward settings and returns the result as a one-entry list.
 */
#include "game/menu/shop/catalogue/item_data.h"

#include "game/menu/rewards/game_reward.h"

namespace Prototypes::Shop {

RewardList CurrencyRewardItemData::GiveRewards() {
  return {GameReward::CurrencyRewardSettings{currencyType, currencyAmount}.GiveReward()};
}

}  // namespace Prototypes::Shop
