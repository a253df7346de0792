/*
 * Passes the game's calls to a single Android bridge and turns incoming messages into events.
 * Messages come back either by method name or through delegates, and both routes end in
 * ReceiveMessage, which finds the event id and raises that event. Init opens the gate for ad
 * commands and runs the filter and campaign operations that were queued before it.
 */
#include "sdk/networks/house_ads/quor_ads.h"

#include "sdk/core/ads/ad_services.h"
#include "sdk/networks/house_ads/native_bridges.h"

namespace sdk {
namespace {

InterfaceNativeBridge& Bridge() {
  static QuorAdsAndroid quorAds;
  return quorAds;
}

}  // namespace

// The first component becomes the shared instance and its object outlives scene changes. A later
// one on another object destroys that object, while a second one on the same object is left alone.
void QuorAds::OnCreate() {
  if (!instance) {
    instance = this;
    GetObject().KeepAcrossScenes();
  } else if (&instance->GetObject() != &GetObject()) {
    GetObject().Destroy();
  }
}

void QuorAds::InitNativeBridge() {
  // The name comes from the shared instance, so OnCreate must have run. If the bridge throws, the
  // delegates are not set.
  Bridge().InitNativeBridge(instance->GetName());
  setEventCallbacks();
}

void QuorAds::setEventCallbacks() {
  std::vector<EventCallbackDelegate> delegates;
  for (const std::string_view method : QuorAdsEvent::RECEIVERS)
    delegates.emplace_back(this, [this, method](const std::string& _text) { ReceiveMessage(method, _text); });
  // The spans point into the local vector, so a bridge must copy the delegates before its setter
  // returns.
  const auto of = [&](QuorAdsEventGroup _group) { return std::span(delegates).subspan(_group.first, _group.Size()); };

  Bridge().SetInterstitialEventCallbacks(of(INTERSTITIAL_EVENTS));
  Bridge().SetInterstitialVideoEventCallbacks(of(INTERSTITIAL_VIDEO_EVENTS));
  Bridge().SetRewardedVideoEventCallbacks(of(REWARDED_VIDEO_EVENTS));
  Bridge().SetPlayableEventCallbacks(of(PLAYABLE_EVENTS));
  Bridge().SetPanelEventCallbacks(of(PANEL_EVENTS));
  Bridge().SetConversionModelUpdated(delegates[QuorAdsEvent::CONVERSION_MODEL_UPDATE]);
  Bridge().SetMessageLoggedEventCallback(delegates[QuorAdsEvent::LOGGED_MESSAGE]);
}

void QuorAds::ReceiveMessage(std::string_view _method, const std::string& _text) {
  const auto& receivers = QuorAdsEvent::RECEIVERS;
  // The position of the name is the event id: "OnPanelShowCallback" is found at 32, which is
  // PANEL_SHOW. An unknown name yields the end position, 39, equal to EVENT_COUNT.
  const auto id = static_cast<QuorAdsEvent::eventId>(std::ranges::find(receivers, _method) - receivers.begin());
  // The plug-in is given a name for its request of the app's id, but nothing answers it.
  if (id == QuorAdsEvent::EVENT_COUNT || id == QuorAdsEvent::PODUCTION_APP_ID_REQUEST) return;
  On(id).Raise({id, _text});
}

void QuorAds::Init() {
  if (is_initialized) return;
  Bridge().Init();
  // Set before the queue runs, so an operation that asks for another acts at once instead of
  // queueing again. The exchange empties the member first, which keeps the loop's own list
  // unchanged.
  is_initialized = true;
  for (const auto& operation : std::exchange(waitingForInit, {})) operation();
}

#define X(Operation, method, Type, key) \
  void QuorAds::Operation(Type _value) { Bridge().Operation(_value); }
HOUSE_AD_SETTINGS(X)
#undef X

void QuorAds::initSharedData(const std::string& _suiteName) { Bridge().InitSharedData(_suiteName); }

void QuorAds::TrackInstall() { Bridge().TrackInstall(); }

void QuorAds::Print(const std::string& _tag, const std::string& _message) { Bridge().Print(_tag, _message); }

std::optional<ConversionModel> QuorAds::GetConversionModel() { return Bridge().GetConversionModel(); }

#define X(Operation, method)                  \
  void QuorAds::Operation() {                 \
    if (is_initialized) Bridge().Operation(); \
  }
HOUSE_AD_COMMANDS(X)
#undef X

void QuorAds::ShowPanel(bool _animated) {
  if (is_initialized) Bridge().ShowPanel(_animated, AdServices::panel_offset);
}

void QuorAds::HidePanel(bool _animated) {
  if (is_initialized) Bridge().HidePanel(_animated);
}

void QuorAds::WhenInitialized(std::function<void()> _operation) {
  if (is_initialized) return _operation();
  waitingForInit.push_back(std::move(_operation));
}

void QuorAds::AddFilter(const std::string& _filter) {
  // The text is captured by value because the operation may run long after the caller's string is
  // gone.
  WhenInitialized([_filter] { Bridge().AddFilter(_filter); });
}

void QuorAds::RemoveFilter(const std::string& _filter) {
  WhenInitialized([_filter] { Bridge().RemoveFilter(_filter); });
}

void QuorAds::GetFilters(engine::Callback<const std::vector<std::string>&> _onAnswer) {
  WhenInitialized([_onAnswer] { _onAnswer(Bridge().GetFilters()); });
}

void QuorAds::SetTargetAdCampaign(const std::string& _campaignId) {
  WhenInitialized([_campaignId] { Bridge().SetTargetAdCampaign(_campaignId); });
}

void QuorAds::GetTargetAdCampaign(engine::Callback<const std::string&> _onAnswer) {
  WhenInitialized([_onAnswer] { _onAnswer(Bridge().GetTargetAdCampaign()); });
}

}  // namespace sdk
