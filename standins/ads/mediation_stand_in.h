#pragma once

#include "engine/core/ref.h"
#include "sdk/networks/mediation/mediation_plugin.h"
#include "standins/ads/ad_network_stand_in.h"

namespace standins {

class AdStrip;

// Stands in for the ad-mediation SDK, with one invented network that wins every auction.
class MediationStandIn : public sdk::MediationPlugin, public AdNetworkStandIn {
 public:
  static constexpr int NO_FILL_CODE = 204;
  static constexpr int FAILURE_CODE = 503;

  // Real seconds from an ad's opening to its impression data. With no value, none comes.
  std::optional<double> impressionDelay = 0;
  // How many frames after a video's close its reward comes. At 0 it comes before the close.
  int rewardDelayFrames = 0;
  // What the service was started with; the key is in no journal.
  std::string appKey;
  sdk::MediationSegment segment;

 private:
  // What an interstitial and a rewarded video differ in.
  struct Format;
  static const Format INTERSTITIAL;
  static const Format REWARDED;

  void SetMetaData(const std::string& _key, const std::string& _value) override { calls.Add(_key + "=" + _value); }
  void SetConsent(bool _isGiven) override { calls.Add(_isGiven ? "consent=true" : "consent=false"); }
  void SetSegment(const sdk::MediationSegment& _segment) override { segment = _segment; }
  void Init(const std::string& _appKey) override;
  void ValidateIntegration() override { calls.Add("ValidateIntegration"); }
  void LaunchTestSuite() override { calls.Add("LaunchTestSuite"); }
  void SetPaused(bool _isPaused) override { calls.Add(_isPaused ? "Pause" : "Resume"); }

  bool IsInterstitialReady() override { return hasInterstitial; }
  void LoadInterstitial() override { Load(INTERSTITIAL); }
  void ShowInterstitial(const std::string& _placement) override { Show(INTERSTITIAL, _placement); }
  bool IsRewardedVideoAvailable() override { return hasRewarded; }
  void LoadRewardedVideo() override { Load(REWARDED); }
  void ShowRewardedVideo(const std::string& _placement) override { Show(REWARDED, _placement); }
  void LoadBanner(BannerSize _size, BannerPosition _position) override;
  void DisplayBanner() override { SetBannerHidden(false); }
  void HideBanner() override { SetBannerHidden(true); }

  void Send(sdk::MediationEvent _event) const { OnAdEvent.Raise(_event, {}); }
  void SendAfterFrames(sdk::MediationEvent _event, int _frames);
  // Reports the scripted failure, if there is one.
  bool Fills(sdk::MediationEvent _failure) const;
  void Load(const Format& _format);
  void Show(const Format& _format, const std::string& _placement);
  bool TryOpen(const Format& _format);
  void SendImpression(const Format& _format, const std::string& _placement);
  void SetBannerHidden(bool _isHidden);

  bool hasInterstitial = false;
  bool hasRewarded = false;
  bool isRewardOwed = false;
  int auctions = 0;
  engine::Ref<AdStrip> banner;
  bool isBannerHidden = false;
};

}  // namespace standins
