#pragma once

#include "game/framework/core/singleton.h"

namespace Prototypes {

BOOST_DEFINE_ENUM_CLASS(AdsType, RewardedAd)

// The game's one front for rewarded ads.
class AdsManager : public Singleton<AdsManager> {
 public:
  static bool IsAdsAvailable(AdsType _adType = AdsType::RewardedAd);

  // Calls back exactly once, with whether the ad was watched to its end; at once, with false, when none can be shown.
  static void ShowAds(AdsType _adType = AdsType::RewardedAd, Callback<bool> _onComplete = {},
                      bool _showErrorMessageToPlayer = true);

  static void ShowAdsNotAvailableMessage();
  static void ShowAdNotCompletedMessage();

 private:
  BOOST_DESCRIBE_CLASS(AdsManager, (Singleton), (), (), ())
};

}  // namespace Prototypes
