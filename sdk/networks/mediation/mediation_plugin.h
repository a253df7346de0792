#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/event.h"

namespace sdk {

enum class MediationEvent {
  InterstitialReady,
  InterstitialLoadFailed,
  InterstitialOpened,
  InterstitialShowSucceeded,
  InterstitialShowFailed,
  InterstitialClicked,
  InterstitialClosed,
  RewardedReady,
  RewardedAvailable,
  RewardedUnavailable,
  RewardedLoadFailed,
  RewardedOpened,
  RewardedClicked,
  RewardedGranted,
  RewardedShowFailed,
  RewardedClosed,
  BannerLoaded,
  BannerLoadFailed,
  BannerClicked,
  BannerShown,
  BannerClosed,
  BannerLeftApplication
};

struct MediationError {
  int code = 0;
  std::string description;
};

// Which of the mediated networks won an impression, and what it paid in US dollars.
struct MediationImpression {
  std::string auctionId;
  std::string placement;
  std::string adNetwork;
  std::string instanceId;
  std::string instanceName;
  std::string adUnit;
  std::optional<double> revenue;
};

// What the mediation service may sort the player by.
struct MediationSegment {
  // Unix seconds.
  int64_t userCreationDate = 0;
  std::map<std::string, std::string> customs;
};

// The outside ad-mediation SDK, as far as this game uses it. Its events come on a later frame than the call that
// causes them. Main thread only.
class MediationPlugin {
 public:
  enum class BannerSize { Standard, Large, Smart };
  enum class BannerPosition { Top, Bottom };
  virtual ~MediationPlugin() = default;

  // These three belong before Init.
  virtual void SetMetaData(const std::string& _key, const std::string& _value) = 0;
  virtual void SetConsent(bool _isGiven) = 0;
  virtual void SetSegment(const MediationSegment& _segment) = 0;
  virtual void Init(const std::string& _appKey) = 0;
  virtual void ValidateIntegration() = 0;
  virtual void LaunchTestSuite() = 0;
  virtual void SetPaused(bool _isPaused) = 0;

  virtual bool IsInterstitialReady() = 0;
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial(const std::string& _placement) = 0;
  virtual bool IsRewardedVideoAvailable() = 0;
  virtual void LoadRewardedVideo() = 0;
  virtual void ShowRewardedVideo(const std::string& _placement) = 0;
  // A banner appears as soon as it has loaded, unless it was hidden meanwhile.
  virtual void LoadBanner(BannerSize _size, BannerPosition _position) = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;

  // The error is empty except with a failure. A reward may come after its video has closed.
  engine::Event<MediationEvent, const MediationError&> OnAdEvent;
  engine::Event<const MediationImpression&> OnImpressionDataReady;
  // With the segment's name.
  engine::Event<const std::string&> OnSegmentReceived;
  engine::Event<> OnInitializationCompleted;
};

}  // namespace sdk
