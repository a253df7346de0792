/*
 * Passes ad impressions on to two services through one listener class for each. Init puts a
 * listener on both of AnalyticsHelper's lists, which then call it for single impressions and for
 * the counts by day since install. A single impression is first reported as a plain event through
 * the service's wrapper; if it came with ImpressionData, its revenue follows as a second report.
 * The milestone and first-day rules are left to the wrappers.
 */
#include "sdk/networks/analytics/impression_listeners.h"

#include <algorithm>

#include "platform/text/optional_text.h"
#include "platform/text/strings.h"
#include "sdk/core/analytics/firebase_wrapper.h"
#include "sdk/core/runtime/plugin.h"
#include "sdk/networks/analytics/attribution_plugin.h"
#include "sdk/networks/analytics/singular_wrapper.h"

namespace sdk {
namespace {

// Codes are compared letter for letter, so a new one must be in upper case. The search is linear
// and does not rely on the order.
constexpr std::string_view CURRENCIES[] = {
    "AED", "ANG", "ARS", "AUD", "AZN", "BAM", "BBD", "BDT", "BGN", "BHD", "BND", "BOB", "BRL", "BWP",
    "CAD", "CHF", "CLP", "CNY", "COP", "CZK", "DKK", "DOP", "DZD", "EGP", "EUR", "FJD", "GBP", "GHS",
    "GTQ", "HKD", "HNL", "HRK", "HUF", "IDR", "ILS", "INR", "ISK", "JMD", "JOD", "JPY", "KES", "KRW",
    "KWD", "KYD", "KZT", "LBP", "LKR", "LTL", "MAD", "MDL", "MKD", "MMK", "MRO", "MUR", "MVR", "MXN",
    "MYR", "NAD", "NGN", "NIO", "NOK", "NPR", "NZD", "OMR", "PEN", "PGK", "PHP", "PKR", "PLN", "PYG",
    "QAR", "RON", "RSD", "RUB", "SAR", "SCR", "SEK", "SGD", "SLL", "SRD", "THB", "TND", "TRY", "TTD",
    "TWD", "TZS", "UAH", "UGX", "USD", "UYU", "UZS", "VEF", "VND", "XAF", "XOF", "YER", "ZAR", "ZMW"};

// One object goes on both lists, so Listener must implement both interfaces. A second call would
// add a second object and report each impression twice, so call it once for each listener class.
template <class Listener>
void Subscribe() {
  const auto listener = std::make_shared<Listener>();
  AnalyticsHelper::onTrackAdDayImpressionEvents.push_back(listener);
  AnalyticsHelper::onTrackAdImpressionEvents.push_back(listener);
}

}  // namespace

void FirebaseAdTrackingListener::Init() { Subscribe<FirebaseAdTrackingListener>(); }

// Upper-cases first, then looks the code up: "eur" becomes "EUR" and is returned, while "xyz"
// becomes "XYZ", is not in the table and gives "USD". Empty text gives "USD" as well.
std::string FirebaseAdTrackingListener::GetFirebaseCurrency(std::string_view _currency) {
  const std::string code = platform::ToUpper(_currency);
  return std::ranges::count(CURRENCIES, code) > 0 ? code : DEFAULT_CURRENCY;
}

void FirebaseAdTrackingListener::TrackAdImpressionEvent(const std::string& _networkTitle, const std::string& _adType,
                                                        const std::string& _count, const std::string& /*_keyword*/,
                                                        const std::optional<ImpressionData>& _impression) {
  FirebaseWrapper::TrackAdImpressionEvent(_networkTitle, _adType, _count, _impression);
  // Impressions without data end here, with the plain event already sent. The lines below read the
  // data unchecked and depend on this return.
  if (!_impression) return;
  FirebaseWrapper::LogEvent("ad_impression", {{"ad_platform", _impression->ad_platform},
                                              {"ad_source", _impression->ad_source},
                                              {"ad_unit_name", _impression->ad_unit_name},
                                              {"ad_format", _impression->ad_format},
                                              {"currency", GetFirebaseCurrency(_impression->currency)},
                                              {"value", _impression->value}});
}

// Makes two reports from one call: the day as text, and the day as a number with the count.
void FirebaseAdTrackingListener::TrackAdDayImpressionEvents(int _daysSinceInstall, const std::string& /*_networkTitle*/,
                                                            const std::string& /*_adType*/, const std::string& _count) {
  FirebaseWrapper::TrackAdImpressionDay(std::to_string(_daysSinceInstall));
  FirebaseWrapper::TrackAdFirst24hImpressions(_daysSinceInstall, _count);
}

void SingularAdTracking::Init() { Subscribe<SingularAdTracking>(); }

void SingularAdTracking::TrackAdImpressionEvent(const std::string& _networkTitle, const std::string& _adType,
                                                const std::string& _count, const std::string& /*_keyword*/,
                                                const std::optional<ImpressionData>& _impression) {
  // This call checks for itself whether the SDK has started. The revenue below goes to the plug-in
  // directly, past that check, so it needs its own test that the plug-in exists.
  SingularWrapper::TrackAdImpressionEvent(_networkTitle, _adType, _count);
  AttributionPlugin* attribution = Plugin<AttributionPlugin>::Get();
  if (!_impression || !attribution) return;
  using platform::UnlessEmpty;
  // Platform, currency and revenue are passed as they came; the currency does not go through the
  // table above. The other fields are optional, and an empty text leaves them absent instead of
  // blank.
  attribution->SendAdRevenue({.platform = _impression->ad_platform,
                              .currency = _impression->currency,
                              .revenue = _impression->value,
                              .adUnitId = UnlessEmpty(_impression->ad_unit_id),
                              .adUnitName = UnlessEmpty(_impression->ad_unit_name),
                              .impressionId = UnlessEmpty(_impression->impression_id),
                              .networkName = UnlessEmpty(_impression->ad_source),
                              .placementName = UnlessEmpty(_impression->ad_placement),
                              .adType = UnlessEmpty(_impression->ad_format)});
}

// The day is passed on unfiltered; the wrapper drops what is not from the first day or not a
// milestone.
void SingularAdTracking::TrackAdDayImpressionEvents(int _daysSinceInstall, const std::string& /*_networkTitle*/,
                                                    const std::string& /*_adType*/, const std::string& _count) {
  SingularWrapper::TrackAdFirst24hImpressions(_daysSinceInstall, _count);
}

}  // namespace sdk
