/*
 * Checks whether a rewarded ad can be shown, starts it through the SDK, and reports the outcome
 * through one callback. A show that began answers later, from the SDK's callback; one that could
 * not begin answers before ShowAds returns. Either failure can also put a short message before the
 * player.
 */
#include "game/framework/prices/ads_manager.h"

#include "game/framework/diagnostics/config.h"
#include "game/framework/ui/global/global_ui_manager.h"
#include "platform/text/enum_names.h"
#include "sdk/core/ads/ad_location.h"
#include "sdk/core/ads/ad_services.h"

namespace Prototypes {
namespace {

constexpr float MESSAGE_SECONDS = 2;

const sdk::AdLocationKeyword& GetAdsLocationKeywordFromAdType(AdsType _adType) {
  if (_adType != AdsType::RewardedAd) {
    Logger::LogError(fmt::format("Can't convert ad time {} to ad location keyword", platform::EnumName(_adType)));
  }
  return sdk::AdLocation::KEYWORD_WATCH_AD_BUTTON;
}

void ShowMessage(std::string _message) {
  // In a scene without the global UI the message is dropped, and the caller's callback still runs.
  if (GlobalUIManager::Instance()) GlobalUIManager::Instance()->ShowMessage(std::move(_message), true, MESSAGE_SECONDS);
}

}  // namespace

bool AdsManager::IsAdsAvailable(AdsType _adType) {
  return !Config::SIMULATE_NETWORK_ERROR && sdk::AdServices::CanShowAd(GetAdsLocationKeywordFromAdType(_adType), true);
}

void AdsManager::ShowAds(AdsType _adType, Callback<bool> _onComplete, bool _showErrorMessageToPlayer) {
  // Captures by copy, since the ad ends after ShowAds has returned and its parameters are gone.
  const auto onFinished = [=](bool _completed) {
    if (!_completed && _showErrorMessageToPlayer) ShowAdNotCompletedMessage();
    _onComplete(_completed);
  };
  // The SDK calls back only for a show that began.
  if (IsAdsAvailable(_adType) &&
      sdk::AdServices::ShowAd(GetAdsLocationKeywordFromAdType(_adType), {Owner::Process(), onFinished})) {
    // From here onFinished owes the answer. Going on would call back a second time.
    return;
  }
  // Reached both when no ad is available and when ShowAd refuses to start one.
  if (_showErrorMessageToPlayer) ShowAdsNotAvailableMessage();
  _onComplete(false);
}

void AdsManager::ShowAdsNotAvailableMessage() { ShowMessage("Ads not available, try again later"); }

void AdsManager::ShowAdNotCompletedMessage() { ShowMessage("Watch the ad until the end to receive the reward"); }

}  // namespace Prototypes
