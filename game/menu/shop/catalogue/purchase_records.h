#pragma once

#include <boost/describe.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "game/framework/login/login_manager.h"

namespace Prototypes::Shop {

// How often each limited item was bought today, saved as "identifier~count" entries. The list is cleared by the first
// use on a new calendar day; without a trusted date it stays.
class TodayProductPurchases {
 public:
  static constexpr std::string_view DATE_SAVE_KEY = "TodayProductPurchasesDate";
  static constexpr std::string_view PURCHASED_PRODUCTS_SAVE_KEY = "TodayPurchasedProducts";

  // Nothing when the item's saved count cannot be read.
  std::optional<int> TryGetProductPurchasesAmount(const std::string& _identifier) const;
  void ProductPurchased(const std::string& _identifier) const;
  void TryDetectNextDay() const;

 private:
  NextDayLoginDetector nextDayDetector{std::string(DATE_SAVE_KEY)};
};

// How often each item was ever bought, one JSON record to an item.
class PurchasesRegistry {
 public:
  static constexpr std::string_view SAVE_KEY = "shop_purchases_save_";

  struct PurchaseSave {
    std::string Identifier;
    int PurchasesAmount = 0;
    BOOST_DESCRIBE_CLASS(PurchaseSave, (), (Identifier, PurchasesAmount), (), ())
  };

  void RecordPurchase(const std::string& _identifier) const;
};

}  // namespace Prototypes::Shop
