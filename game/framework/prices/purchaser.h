#pragma once

#include <list>
#include <string>
#include <vector>

#include "game/framework/foundation.h"
#include "game/framework/prices/price_data.h"

namespace Prototypes {

// Tests and pays prices. Each payment calls back once: before it returns, unless an ad has to be watched first.
class Purchaser {
 public:
  static bool CanPurchase(const PriceData& _priceData);
  // Each price on its own: two in the same currency are not added up.
  static bool CanPurchase(const std::vector<PriceData>& _prices);

  static void TryPurchase(const PriceData& _priceData, Callback<bool> _onComplete = {});
  static void TryPurchase(const std::vector<PriceData>& _prices, Callback<bool> _onComplete = {});

  // Gives the currency back.
  static void RestorePurchase(const std::vector<PriceData>& _prices);

  // What to tell the player. For a list, about the first price that cannot be paid.
  static std::string GetUnsuccessfulPurchaseMessage(const PriceData& _priceData);
  static std::string GetUnsuccessfulPurchaseMessage(const std::vector<PriceData>& _pricesData);

 private:
  static void MakeAdPurchase(const PriceData& _priceData, Callback<bool> _onComplete);
};

// One payment of several prices. Ads come first, so that one closed early costs nothing. It stops at the first failure
// and refunds nothing.
class Multipurchase : public Tracked {
 public:
  Multipurchase(std::vector<PriceData> _prices, Callback<Multipurchase&, bool> _onComplete);

  // The completion may destroy this object, even before Start returns.
  void Start();

 private:
  void TryPurchaseNextPrice();
  void PricePurchaseCompleted(bool _result);

  std::vector<PriceData> prices;
  Callback<Multipurchase&, bool> onComplete;
  int currentPriceIndex = -1;
};

// Keeps each such payment alive while it waits for an ad.
class Multipurchaser : public Tracked {
 public:
  void RunMultipurchase(std::vector<PriceData> _priceData, Callback<bool> _onComplete);

 private:
  std::list<Multipurchase> inProgressPurchases;
};

}  // namespace Prototypes
