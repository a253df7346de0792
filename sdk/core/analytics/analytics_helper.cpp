/*
 * Reports a shown ad to two lists of listeners: one gets the impression itself, the other the days
 * since the install. TrackAdImpressions reads the saved count once and gives it to both loops, so
 * IncreaseAdImpressionCounter must run first if the ad is to be in its own count. The URL helpers
 * stand apart and add the ad's source as a query parameter.
 */
#include "sdk/core/analytics/analytics_helper.h"

#include <stdexcept>

#include "platform/text/percent_encoding.h"
#include "platform/text/uri.h"
#include "platform/time/clock.h"
#include "sdk/core/ads/ad_service.h"
#include "sdk/core/store/saved_data.h"

namespace sdk {
namespace {

// True when the tracker has no flag outside the mask: singular (2) passes a mask of 3, since 2 &
// ~3 is 0, but not a mask of 5, where 2 is left over.
bool IsWithin(AnalyticsHelper::Trackers _tracker, AnalyticsHelper::Trackers _mask) { return (_tracker & ~_mask) == 0; }

}  // namespace

void AnalyticsHelper::IncreaseAdImpressionCounter() {
  SavedData::SetInt(TOTAL_ADS_SHOWED_SAVE_KEY, SavedData::GetInt(TOTAL_ADS_SHOWED_SAVE_KEY) + 1);
}

void AnalyticsHelper::TrackAdImpressions(const std::string& _networkTitle, const std::string& _eventType,
                                         const AdLocation* _location, const std::string& _adType,
                                         const std::optional<ImpressionData>& _impression, Trackers _mask) {
  if (_adType == AdData::TYPE_PANEL || _eventType != AdService::EVENT_SHOW || !_location) return;
  try {
    const std::string count = std::to_string(SavedData::GetInt(TOTAL_ADS_SHOWED_SAVE_KEY));
    TrackAdImpressionEvent(_networkTitle, _adType, count, _location->keyword.getKeyword(), _mask, _impression);
    // Skipped when a listener in the call above throws.
    TrackAdDayImpressionEvents(_networkTitle, _adType, count, _mask);
  } catch (const std::exception&) {
    // A broken back-end must not disturb the show.
  }
}

void AnalyticsHelper::TrackAdImpressionEvent(const std::string& _networkTitle, const std::string& _adType,
                                             const std::string& _count, const std::string& _keyword, Trackers _mask,
                                             const std::optional<ImpressionData>& _impression) {
  for (const auto& listener : onTrackAdImpressionEvents) {
    if (!IsWithin(listener->GetTracker(), _mask)) continue;
    listener->TrackAdImpressionEvent(_networkTitle, _adType, _count, _keyword, _impression);
  }
}

void AnalyticsHelper::TrackAdDayImpressionEvents(const std::string& _networkTitle, const std::string& _adType,
                                                 const std::string& _count, Trackers _mask) {
  if (SavedData::first_launch_timestamp() <= 0) return;
  const int days =
      (platform::Clock::UtcNow() - platform::DateTime::FromUnixSeconds(SavedData::first_launch_timestamp())).Days();
  // The device clock can stand before the first launch; such a day is not reported.
  if (days < 0) return;
  for (const auto& listener : onTrackAdDayImpressionEvents) {
    if (!IsWithin(listener->GetTracker(), _mask)) continue;
    listener->TrackAdDayImpressionEvents(days, _networkTitle, _adType, _count);
  }
}

void AnalyticsHelper::AppendAdSourceParameterToURL(std::string& _url,
                                                   const std::optional<ImpressionData>& _impression) {
  if (!_impression || _url.empty()) return;
  const std::string& source = _impression->ad_source;
  // The prefix is worked out before anything is appended, so a throw leaves _url as it was.
  _url +=
      GetStartOfQueryParameter(_url) + "ad_source=" + (source.empty() ? "unknown" : platform::PercentEncode(source));
}

// The parsed query keeps its question mark: no query gives "?", a bare "?" gives nothing more, and
// "?a=1" gives "&".
std::string AnalyticsHelper::GetStartOfQueryParameter(const std::string& _url) {
  const std::optional<platform::Uri> uri = platform::Uri::TryParse(_url);
  if (!uri) throw std::invalid_argument("Not an absolute URL: " + _url);
  if (uri->query.empty()) return "?";
  return uri->query == "?" ? "" : "&";
}

}  // namespace sdk
