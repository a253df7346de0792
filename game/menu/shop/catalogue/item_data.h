#pragma once

#include <string>

#include "game/framework/prices/price_data.h"
#include "game/menu/rewards/reward_data.h"

namespace Prototypes::Shop {

// One item of the shop's catalogue, with its price and an optional limit of purchases a day.
class ItemData : public DataAsset {
 public:
  virtual const std::string& GetIdentifier() const { return identifier; }
  const PriceData& GetPriceData() const { return priceData; }
  bool LimitPurchasesPerDay() const { return limitPurchasesPerDay; }
  int GetPurchasesPerDayAmount() const { return purchasesPerDayAmount; }

  // Gives the contents to the player, and returns what to show.
  virtual RewardList GiveRewards() = 0;

 private:
  std::string identifier;  // Goes into the save, so it holds neither "~" nor "|".
  PriceData priceData;
  bool limitPurchasesPerDay = false;
  int purchasesPerDayAmount = 0;
  BOOST_DESCRIBE_CLASS(ItemData, (DataAsset), (), (),
                       (identifier, priceData, limitPurchasesPerDay, purchasesPerDayAmount))
};

// A pack of one currency.
class CurrencyRewardItemData : public ItemData {
 public:
  CurrencyType GetCurrencyType() const { return currencyType; }
  int GetCurrencyAmount() const { return currencyAmount; }

  RewardList GiveRewards() override;

 private:
  CurrencyType currencyType{};
  int currencyAmount = 0;
  BOOST_DESCRIBE_CLASS(CurrencyRewardItemData, (ItemData), (), (), (currencyType, currencyAmount))
};

}  // namespace Prototypes::Shop
