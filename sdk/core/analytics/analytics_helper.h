#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/analytics/impression_data.h"

namespace sdk {

class IOnTrackAdDayImpressionEvents;
class IOnTrackAdImpressionEvent;
struct AdLocation;

// Fans each ad impression out to the analytics back-ends, with the count of ads shown since the install.
class AnalyticsHelper {
 public:
  // Flags, one for each back-end.
  enum Trackers { firebase = 1, singular = 2, quortrace = 4, ALL_TRACKERS = 7 };
  static constexpr char TOTAL_ADS_SHOWED_SAVE_KEY[] = "total_ads_finished";

  // Listeners append themselves at load and stay for good.
  static inline std::vector<std::shared_ptr<IOnTrackAdImpressionEvent>> onTrackAdImpressionEvents;
  static inline std::vector<std::shared_ptr<IOnTrackAdDayImpressionEvents>> onTrackAdDayImpressionEvents;

  static void IncreaseAdImpressionCounter();
  // Only a "show" with a location counts, and no panel. A listener that throws silently ends the fan-out.
  static void TrackAdImpressions(const std::string& _networkTitle, const std::string& _eventType,
                                 const AdLocation* _location, const std::string& _adType,
                                 const std::optional<ImpressionData>& _impression, Trackers _mask);
  static void TrackAdImpressionEvent(const std::string& _networkTitle, const std::string& _adType,
                                     const std::string& _count, const std::string& _keyword, Trackers _mask,
                                     const std::optional<ImpressionData>& _impression);
  static void TrackAdDayImpressionEvents(const std::string& _networkTitle, const std::string& _adType,
                                         const std::string& _count, Trackers _mask);

  // Both throw std::invalid_argument for a URL that is not absolute.
  static void AppendAdSourceParameterToURL(std::string& _url, const std::optional<ImpressionData>& _impression);
  static std::string GetStartOfQueryParameter(const std::string& _url);
};

inline AnalyticsHelper::Trackers operator|(AnalyticsHelper::Trackers _left, AnalyticsHelper::Trackers _right) {
  return static_cast<AnalyticsHelper::Trackers>(static_cast<int>(_left) | static_cast<int>(_right));
}

// A back-end that hears of every shown ad whose tracker flag the impression names.
class IOnTrackAdImpressionEvent {
 public:
  virtual ~IOnTrackAdImpressionEvent() = default;
  virtual AnalyticsHelper::Trackers GetTracker() const = 0;
  virtual void TrackAdImpressionEvent(const std::string& _networkTitle, const std::string& _adType,
                                      const std::string& _count, const std::string& _keyword,
                                      const std::optional<ImpressionData>& _impression) = 0;
};

// A back-end that is told, for each shown ad, how many days have passed since the install.
class IOnTrackAdDayImpressionEvents {
 public:
  virtual ~IOnTrackAdDayImpressionEvents() = default;
  virtual AnalyticsHelper::Trackers GetTracker() const = 0;
  // The day of the install is day 0.
  virtual void TrackAdDayImpressionEvents(int _daysSinceInstall, const std::string& _networkTitle,
                                          const std::string& _adType, const std::string& _count) = 0;
};

}  // namespace sdk
