/*
 * Holds the bridge code that takes more than one forwarded call. On Android, InitNativeBridge has
 * to run first: it finds the plug-in, then registers the receiving object's name with the method
 * names taken from RECEIVERS. Until then the getters here give empty answers. On iOS, delegates go
 * into one static table indexed by event id.
 */
#include "sdk/networks/house_ads/native_bridges.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/json/records.h"
#include "sdk/core/runtime/plugin.h"

namespace sdk {
namespace {

constexpr char NOT_IMPLEMENTED[] = "The capping switch is not implemented on this platform.";

}  // namespace

void QuorAdsAndroid::InitNativeBridge(const std::string& _objectName) {
  nativeBridge = Plugin<HouseAdPlugin>::Get();
  // Thrown before anything is registered; the pointer stays null, so later calls through Call
  // still do nothing.
  if (!nativeBridge)
    throw std::runtime_error(fmt::format("{} was not found.", HouseAdPlugin::ANDROID_NATIVE_BRIDGE_CLASS));

  const auto& receivers = QuorAdsEvent::RECEIVERS;
  SetStaticEvents(_objectName, INTERSTITIAL_EVENTS.Receivers());
  SetVideoInterstitialEvents(_objectName, INTERSTITIAL_VIDEO_EVENTS.Receivers());
  SetVideoEvents(_objectName, REWARDED_VIDEO_EVENTS.Receivers());
  SetPlayableEvents(_objectName, PLAYABLE_EVENTS.Receivers());
  SetPanelEvents(_objectName, PANEL_EVENTS.Receivers());
  SetProductionAppIdRequest(_objectName, receivers[QuorAdsEvent::PODUCTION_APP_ID_REQUEST]);
  SetConversionModelUpdated(_objectName, receivers[QuorAdsEvent::CONVERSION_MODEL_UPDATE]);
  SetLoggedMessageEvent(_objectName, receivers[QuorAdsEvent::LOGGED_MESSAGE]);
}

std::vector<std::string> QuorAdsAndroid::GetFilters() {
  const auto filters = nativeBridge ? nativeBridge->getFilters() : std::nullopt;
  return filters.value_or(std::vector<std::string>());
}

std::string QuorAdsAndroid::GetTargetAdCampaign() {
  return nativeBridge ? nativeBridge->getTargetAdCampaign().value_or("") : "";
}

std::optional<ConversionModel> QuorAdsAndroid::GetConversionModel() {
  if (!nativeBridge) return std::nullopt;
  return platform::TryFromJson<ConversionModel>(nativeBridge->getConversionModelJson());
}

void QuorAdsIOS::SetIsCappingEnabled(bool /*_isEnabled*/) { throw std::logic_error(NOT_IMPLEMENTED); }

bool QuorAdsIOS::GetIsCappingEnabled() { throw std::logic_error(NOT_IMPLEMENTED); }

void QuorAdsIOS::Keep(QuorAdsEventGroup _group, Delegates _delegates) {
  // Copies by position, so the delegates must follow the enum's order. A panel list of five fills
  // slots 31 to 35; extra delegates are dropped, and a shorter list leaves the remaining slots as
  // they were.
  std::copy_n(_delegates.begin(), std::min(_delegates.size(), _group.Size()), handlers.begin() + _group.first);
}

}  // namespace sdk
