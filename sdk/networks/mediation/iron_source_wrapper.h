#pragma once

#include "sdk/core/ads/ad_service.h"
#include "sdk/networks/mediation/mediation_plugin.h"

namespace sdk {

// The ad service of the mediation SDK, which serves interstitials, rewarded videos and banners from several networks.
// It passes on the player's privacy answers, and reports each impression with the revenue that the SDK names.
class IronSourceWrapper : public AdService {
 public:
  static constexpr char DISPLAY_NAME[] = "Ad Exchange";
  // A closed video waits this many updates, and one more, for a late reward.
  static constexpr int WAIT_ITERATION_LIMIT = 3;

  IronSourceWrapper() : AdService(SERVICE_IRONSOURCE) {}

  void SetData(const AppConfigAdNetwork& _data) override;
  void OnApplicationPause(bool _paused) override;
  void Init() override;
  bool LoadAd(const std::shared_ptr<AdData>& _ad, const std::optional<AdPreferences>& _preferences) override;
  void HideBannerAd() override;
  bool ShowAd(const std::shared_ptr<AdData>& _ad) override;
  void Update() override;
  // For another platform's install attribution.
  void UpdateConversionValue() {}

 private:
  void SetPrivacy();
  bool LoadFullScreen(const std::shared_ptr<AdData>& _ad);
  bool LoadBanner(AdData& _ad, const AdPreferences& _preferences);
  bool ShowFullScreen(AdData& _ad);
  bool HasAd(std::string_view _type) const;

  void OnAdEvent(MediationEvent _event, const MediationError& _error);
  void OnImpressionDataReady(const MediationImpression& _impression);
  void TrackAdShow(const std::string& _type);
  void FinishShow(const std::string& _type, bool _completed);
  void ForgetIfExpired(std::string_view _type);

  // Null until the service has started.
  MediationPlugin* mediation = nullptr;
  std::string APP_KEY;
  // Whether the video has granted its reward.
  bool completed = false;
  bool wait_for_reward = false;
  int iteration_count = 0;
  std::string last_shown_ad_type;
  bool impression_success_event_called = false;
  std::optional<ImpressionData> current_impression_data;
  std::shared_ptr<AdData> lastInterstitialLoad;
  std::shared_ptr<AdData> lastRewardedLoad;
};

}  // namespace sdk
