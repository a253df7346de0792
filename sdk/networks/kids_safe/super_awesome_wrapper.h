#pragma once

#include "sdk/core/ads/ad_service.h"
#include "sdk/networks/kids_safe/kids_safe_plugin.h"

namespace sdk {

// The ad service of the network for children, which serves interstitials and rewarded videos. A unit's key is a list of
// placement ids: it loads one of them at random, and shows the first that has an ad.
class SuperAwesomeWrapper : public AdService {
 public:
  static constexpr char DISPLAY_NAME[] = "Family Ads";

  SuperAwesomeWrapper() : AdService(SERVICE_SUPER_AWESOME) {}

  void SetData(const AppConfigAdNetwork& _data) override;
  void Init() override;
  bool LoadAd(const std::shared_ptr<AdData>& _ad, const std::optional<AdPreferences>& _preferences) override;
  bool ShowAd(const std::shared_ptr<AdData>& _ad) override;

 private:
  int SelectKeyForShow(const AdData& _ad, KidsSafeFormat _format) const;
  void OnAdEvent(KidsSafeFormat _format, int _placementId, KidsSafeEvent _event);
  void OnLoaded(KidsSafeFormat _format, int _placementId);
  void OnShown(KidsSafeFormat _format);
  void ReportLoad(int _placementId, const std::optional<std::string>& _failReason) const;

  // Null until the service has started.
  KidsSafePlugin* network = nullptr;
  std::string app_key;
  // Whether the ad on screen counts as watched when it closes.
  bool completed = false;
};

}  // namespace sdk
