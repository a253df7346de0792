#pragma once

#include <functional>

#include "sdk/core/ads/ad_service.h"

namespace sdk {

// Takes the place of the real networks at the developer console's request. Its ads load in half a second and show as a
// plain screen with two ways to close it. It reports to no tracker, and its shows have no fail-safe.
class TestAdsWrapper : public AdService {
 public:
  // Frames to wait for a show's placement.
  static constexpr int TRIES_LIMIT = 5;
  // Seconds.
  static constexpr double RandomLoadTime = 0.5;

  TestAdsWrapper();
  static AppConfigAdNetwork GetAdnetworkParameters();

  void Init() override;
  bool LoadAd(const std::shared_ptr<AdData>& _ad, const std::optional<AdPreferences>& _preferences) override;
  bool ShowAd(const std::shared_ptr<AdData>& _ad) override;
  void HidePanelAd(bool _showAnimation) override;
  void Update() override;

 private:
  void InvokeAfter(std::function<void()> _action, double _seconds);
  void TryShowAd();
  void EventAdClosed(bool _completed) { AdCompleted(_completed); }

  int tries_counter = 0;
  bool try_show_ad = false;
};

}  // namespace sdk
