#pragma once

#include "sdk/core/analytics/analytics_helper.h"

namespace sdk {

// Carries ad impressions to the analytics SDK, with an event of their own for those that name a revenue.
class FirebaseAdTrackingListener : public IOnTrackAdImpressionEvent, public IOnTrackAdDayImpressionEvents {
 public:
  static constexpr char DEFAULT_CURRENCY[] = "USD";

  // At load.
  static void Init();
  // In upper case if the analytics service knows it, and otherwise the default.
  static std::string GetFirebaseCurrency(std::string_view _currency);

  AnalyticsHelper::Trackers GetTracker() const override { return AnalyticsHelper::firebase; }
  void TrackAdImpressionEvent(const std::string& _networkTitle, const std::string& _adType, const std::string& _count,
                              const std::string& _keyword, const std::optional<ImpressionData>& _impression) override;
  void TrackAdDayImpressionEvents(int _daysSinceInstall, const std::string& _networkTitle, const std::string& _adType,
                                  const std::string& _count) override;
};

// Carries ad impressions to the attribution SDK. Their revenue is handed over even when that has not been started.
class SingularAdTracking : public IOnTrackAdImpressionEvent, public IOnTrackAdDayImpressionEvents {
 public:
  // At load.
  static void Init();

  AnalyticsHelper::Trackers GetTracker() const override { return AnalyticsHelper::singular; }
  void TrackAdImpressionEvent(const std::string& _networkTitle, const std::string& _adType, const std::string& _count,
                              const std::string& _keyword, const std::optional<ImpressionData>& _impression) override;
  void TrackAdDayImpressionEvents(int _daysSinceInstall, const std::string& _networkTitle, const std::string& _adType,
                                  const std::string& _count) override;
};

}  // namespace sdk
