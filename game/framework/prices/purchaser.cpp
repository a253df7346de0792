/*
 * Checks whether prices can be met and collects them from the currency balance, through a rewarded
 * ad, or for nothing. A list of prices goes to one shared Multipurchaser, which stores a
 * Multipurchase and starts it. That object pays its prices one at a time through the single-price
 * TryPurchase, whose callback leads back into PricePurchaseCompleted for the next step. At the end
 * the stored object is removed from the list before the caller hears the result.
 */
#include "game/framework/prices/purchaser.h"

#include "game/framework/analytics/analytics_manager.h"
#include "game/framework/prices/ads_manager.h"
#include "game/framework/shell/internet_connectivity.h"
#include "game/menu/currency/currency_manager.h"
#include "platform/text/enum_names.h"
#include "platform/text/strings.h"

namespace Prototypes {

using Currency::CurrencyManager;

bool Purchaser::CanPurchase(const PriceData& _priceData) {
  if (_priceData.PriceType == PriceType::Ads) return AdsManager::IsAdsAvailable(AdsType::RewardedAd);
  return _priceData.PriceType == PriceType::Free ||
         CurrencyManager::GetBalance(_priceData.Currency) >= _priceData.PriceAmount;
}

bool Purchaser::CanPurchase(const std::vector<PriceData>& _prices) {
  // An empty list passes, because all_of is true when there is nothing to test.
  return std::ranges::all_of(_prices, [](const PriceData& _price) { return CanPurchase(_price); });
}

void Purchaser::TryPurchase(const PriceData& _priceData, Callback<bool> _onComplete) {
  if (!CanPurchase(_priceData)) return _onComplete(false);
  if (_priceData.PriceType == PriceType::Ads) return MakeAdPurchase(_priceData, std::move(_onComplete));
  if (_priceData.PriceType == PriceType::Currency)
    CurrencyManager::RemoveCurrency(_priceData.Currency, _priceData.PriceAmount);
  // A free price arrives here with nothing taken.
  _onComplete(true);
}

void Purchaser::TryPurchase(const std::vector<PriceData>& _prices, Callback<bool> _onComplete) {
  // Static, because a payment that waits for an ad must outlive this call.
  static Multipurchaser multiPurchaser;
  multiPurchaser.RunMultipurchase(_prices, std::move(_onComplete));
}

void Purchaser::RestorePurchase(const std::vector<PriceData>& _prices) {
  for (const PriceData& price : _prices) {
    if (price.PriceType == PriceType::Currency) {
      CurrencyManager::AddCurrency(price.Currency, price.PriceAmount);
    } else if (price.PriceType != PriceType::Free) {
      // Other types have no balance to return to, so they are only logged and the loop goes on
      // with the remaining prices.
      Log::Error("Can't restore purchase of type " + platform::EnumName(price.PriceType));
    }
  }
}

std::string Purchaser::GetUnsuccessfulPurchaseMessage(const PriceData& _priceData) {
  if (_priceData.PriceType == PriceType::Currency) {
    const std::string name = platform::EnumName(_priceData.Currency);
    return platform::Contains(name, "Blueprint") ? "Not enough Blueprints" : "Not enough " + name;
  }
  if (_priceData.PriceType == PriceType::Ads) {
    return InternetConnectivity::IsInternetAvailable() ? "Something went wrong. Try again later"
                                                       : "Ad is not available";
  }
  Log::Error("Unsuccessful attempt to purchase a free item! ");
  return "Unsuccessful purchase. Try again later";
}

std::string Purchaser::GetUnsuccessfulPurchaseMessage(const std::vector<PriceData>& _pricesData) {
  for (const PriceData& price : _pricesData) {
    // Tests the balances as they are now, so the answer fits a failed purchase only while they
    // have not changed since.
    if (!CanPurchase(price)) return GetUnsuccessfulPurchaseMessage(price);
  }
  Log::Error("Unsuccessful purchase message error: product can be purchased");
  return {};
}

void Purchaser::MakeAdPurchase(const PriceData& _priceData, Callback<bool> _onComplete) {
  // The ad may end after this call has returned, so the lambda holds its own identifier and
  // callback instead of referring to the price.
  const auto onWatched = [adIdentifier = _priceData.adIdentifier, _onComplete](bool _completed) {
    if (_completed)
      AnalyticsManager::GetTracker<MonetizationTracker>().TrackEvent(MonetizationTracker::EventType::Ads, adIdentifier);
    _onComplete(_completed);
  };
  AdsManager::ShowAds(AdsType::RewardedAd, {Owner::Process(), onWatched});
}

Multipurchase::Multipurchase(std::vector<PriceData> _prices, Callback<Multipurchase&, bool> _onComplete)
    : prices(std::move(_prices)), onComplete(std::move(_onComplete)) {
  // Descending by enum value: ads lead only as long as Ads is the greatest PriceType. Prices of
  // equal type keep the order they were given in.
  std::ranges::stable_sort(prices, std::greater(), &PriceData::PriceType);
}

// The check of the whole list is treated like the result of a step: true moves on to the first
// price, false ends the payment before anything is taken.
void Multipurchase::Start() { PricePurchaseCompleted(Purchaser::CanPurchase(prices)); }

void Multipurchase::TryPurchaseNextPrice() {
  // The index starts at -1, so two prices give 0, 1 and then 2, which equals the size and
  // completes. An empty list completes on the first call.
  if (++currentPriceIndex == std::ssize(prices)) return onComplete(*this, true);
  // A copy, because the callback may destroy this object and its vector while TryPurchase still
  // holds the reference.
  const PriceData price = prices[currentPriceIndex];
  Purchaser::TryPurchase(price, {this, &Multipurchase::PricePurchaseCompleted});
}

void Multipurchase::PricePurchaseCompleted(bool _result) {
  _result ? TryPurchaseNextPrice() : onComplete(*this, false);
}

void Multipurchaser::RunMultipurchase(std::vector<PriceData> _priceData, Callback<bool> _onComplete) {
  const auto finish = [this, onComplete = std::move(_onComplete)](Multipurchase& _purchase, bool _result) {
    inProgressPurchases.remove_if([&](const Multipurchase& _each) { return &_each == &_purchase; });
    onComplete(_result);
  };
  // A std::list never moves its elements, which both the comparison by address above and the
  // callbacks bound to a waiting payment depend on.
  inProgressPurchases.emplace_back(std::move(_priceData), Callback<Multipurchase&, bool>(this, finish)).Start();
}

}  // namespace Prototypes
