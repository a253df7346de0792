#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "sdk/networks/house_ads/conversion_model.h"
#include "sdk/networks/house_ads/house_ad_plugin.h"
#include "sdk/networks/house_ads/quor_ads_event.h"

namespace sdk {

using EventCallbackDelegate = engine::Callback<const std::string&>;

// The seam between the house-ad facade and one platform's engine. An engine answers either by named messages or
// through delegates; the facade offers both. What a bridge does not override does nothing.
class InterfaceNativeBridge {
 public:
  // Both in the order of the format's QuorAdsEventGroup.
  using Delegates = std::span<const EventCallbackDelegate>;
  using Methods = HouseAdPlugin::Methods;
  virtual ~InterfaceNativeBridge() = default;

  // With the name of the object that is to receive the named messages. It registers their names through the slots
  // below.
  virtual void InitNativeBridge(const std::string& /*_objectName*/) {}
  virtual void Init() {}

#define X(Operation, method, Type, key) \
  virtual void Operation(Type) {}
  HOUSE_AD_SETTINGS(X)
#undef X
  virtual void InitSharedData(const std::string& /*_suiteName*/) {}
  virtual void TrackInstall() {}
  virtual void Print(const std::string& /*_tag*/, const std::string& /*_message*/) {}

#define X(Operation, method) \
  virtual void Operation() {}
  HOUSE_AD_COMMANDS(X)
#undef X
  virtual void ShowPanel(bool /*_animated*/, AdOffset /*_offset*/) {}
  virtual void HidePanel(bool /*_animated*/) {}

  virtual void AddFilter(const std::string& /*_filter*/) {}
  virtual void RemoveFilter(const std::string& /*_filter*/) {}
  virtual std::vector<std::string> GetFilters() { return {}; }
  virtual void SetTargetAdCampaign(const std::string& /*_campaignId*/) {}
  virtual std::string GetTargetAdCampaign() { return {}; }
  virtual std::optional<ConversionModel> GetConversionModel() { return std::nullopt; }

  // Where the engine sends its named messages: the object, and the name of its method for each event.
  virtual void SetStaticEvents(const std::string& /*_objectName*/, Methods /*_methods*/) {}
  virtual void SetVideoInterstitialEvents(const std::string& /*_objectName*/, Methods /*_methods*/) {}
  virtual void SetVideoEvents(const std::string& /*_objectName*/, Methods /*_methods*/) {}
  virtual void SetPlayableEvents(const std::string& /*_objectName*/, Methods /*_methods*/) {}
  virtual void SetPanelEvents(const std::string& /*_objectName*/, Methods /*_methods*/) {}
  virtual void SetProductionAppIdRequest(const std::string& /*_objectName*/, std::string_view /*_method*/) {}
  virtual void SetConversionModelUpdated(const std::string& /*_objectName*/, std::string_view /*_method*/) {}
  virtual void SetLoggedMessageEvent(const std::string& /*_objectName*/, std::string_view /*_method*/) {}

  // The same through delegates, for an engine that calls them.
  virtual void SetInterstitialEventCallbacks(Delegates) {}
  virtual void SetInterstitialVideoEventCallbacks(Delegates) {}
  virtual void SetRewardedVideoEventCallbacks(Delegates) {}
  virtual void SetPlayableEventCallbacks(Delegates) {}
  virtual void SetPanelEventCallbacks(Delegates) {}
  virtual void SetProductionAppIdRequest(const EventCallbackDelegate&) {}
  virtual void SetConversionModelUpdated(const EventCallbackDelegate&) {}
  virtual void SetMessageLoggedEventCallback(const EventCallbackDelegate&) {}
};

// This platform's bridge: each operation is one call of the plug-in, and does nothing until InitNativeBridge has found
// it.
class QuorAdsAndroid : public InterfaceNativeBridge {
 public:
  // Throws when no plug-in is installed.
  void InitNativeBridge(const std::string& _objectName) override;
  void Init() override { Call(&HouseAdPlugin::init); }

#define X(Operation, method, Type, key) \
  void Operation(Type _value) override { Call(&HouseAdPlugin::method, _value); }
  HOUSE_AD_SETTINGS(X)
#undef X
  void Print(const std::string& _tag, const std::string& _message) override {
    Call(&HouseAdPlugin::print, _tag, _message);
  }

#define X(Operation, method) \
  void Operation() override { Call(&HouseAdPlugin::method); }
  HOUSE_AD_COMMANDS(X)
#undef X
  void ShowPanel(bool _animated, AdOffset _offset) override { Call(&HouseAdPlugin::showPanel, _animated, _offset); }
  void HidePanel(bool _animated) override { Call(&HouseAdPlugin::hidePanel, _animated); }

  void AddFilter(const std::string& _filter) override { Call(&HouseAdPlugin::addFilter, _filter); }
  void RemoveFilter(const std::string& _filter) override { Call(&HouseAdPlugin::removeFilter, _filter); }
  std::vector<std::string> GetFilters() override;
  void SetTargetAdCampaign(const std::string& _campaignId) override {
    Call(&HouseAdPlugin::setTargetAdCampaign, _campaignId);
  }
  std::string GetTargetAdCampaign() override;
  std::optional<ConversionModel> GetConversionModel() override;

  void SetIsCappingEnabled(bool _isEnabled) { Call(&HouseAdPlugin::setIsCappingEnabled, _isEnabled); }
  bool GetIsCappingEnabled() { return !nativeBridge || nativeBridge->getIsCappingEnabled(); }
  void SetProductionAppId(const std::string& _id) { Call(&HouseAdPlugin::setProductionAppId, _id); }
  void SetPlatformName(const std::string& _name) { Call(&HouseAdPlugin::setPlatformName, _name); }

  void SetStaticEvents(const std::string& _objectName, Methods _methods) override {
    Call(&HouseAdPlugin::setStaticEvents, _objectName, _methods);
  }
  void SetVideoInterstitialEvents(const std::string& _objectName, Methods _methods) override {
    Call(&HouseAdPlugin::setVideoInterstitialEvents, _objectName, _methods);
  }
  void SetVideoEvents(const std::string& _objectName, Methods _methods) override {
    Call(&HouseAdPlugin::setVideoEvents, _objectName, _methods);
  }
  void SetPlayableEvents(const std::string& _objectName, Methods _methods) override {
    Call(&HouseAdPlugin::setPlayableEvents, _objectName, _methods);
  }
  void SetPanelEvents(const std::string& _objectName, Methods _methods) override {
    Call(&HouseAdPlugin::setPanelEvents, _objectName, _methods);
  }
  using InterfaceNativeBridge::SetConversionModelUpdated;
  using InterfaceNativeBridge::SetProductionAppIdRequest;
  void SetProductionAppIdRequest(const std::string& _objectName, std::string_view _method) override {
    Call(&HouseAdPlugin::setProductionAppIdRequest, _objectName, _method);
  }
  // The plug-in's method lacks the "d".
  void SetConversionModelUpdated(const std::string& _objectName, std::string_view _method) override {
    Call(&HouseAdPlugin::setConversionModelUpdate, _objectName, _method);
  }
  void SetLoggedMessageEvent(const std::string& _objectName, std::string_view _method) override {
    Call(&HouseAdPlugin::setLoggedMessageEvent, _objectName, _method);
  }

 private:
  void Call(auto _method, const auto&... _arguments) {
    if (nativeBridge) (nativeBridge->*_method)(_arguments...);
  }

  HouseAdPlugin* nativeBridge = nullptr;
};

// The bridge of a build without house ads.
class QuorAdsDummy : public InterfaceNativeBridge {
 public:
  void SetConnectionSpeedLimit(int /*_limit*/) {}
  void SetSpeedTestPacketUrl(const std::string& /*_url*/) {}
  void SetSpeedTestPacketSize(int /*_size*/) {}
  void SetProductionAppId(const std::string& /*_id*/) {}
  void SetPlatformName(const std::string& /*_name*/) {}
};

// The other mobile platform's bridge. It keeps the delegates that its engine would call, and has no engine here.
class QuorAdsIOS : public InterfaceNativeBridge {
 public:
  using InterfaceNativeBridge::SetConversionModelUpdated;
  using InterfaceNativeBridge::SetProductionAppIdRequest;
  void SetInterstitialEventCallbacks(Delegates _delegates) override { Keep(INTERSTITIAL_EVENTS, _delegates); }
  void SetInterstitialVideoEventCallbacks(Delegates _delegates) override {
    Keep(INTERSTITIAL_VIDEO_EVENTS, _delegates);
  }
  void SetRewardedVideoEventCallbacks(Delegates _delegates) override { Keep(REWARDED_VIDEO_EVENTS, _delegates); }
  void SetPlayableEventCallbacks(Delegates _delegates) override { Keep(PLAYABLE_EVENTS, _delegates); }
  void SetPanelEventCallbacks(Delegates _delegates) override { Keep(PANEL_EVENTS, _delegates); }
  void SetProductionAppIdRequest(const EventCallbackDelegate& _delegate) override {
    handlers[QuorAdsEvent::PODUCTION_APP_ID_REQUEST] = _delegate;
  }
  void SetConversionModelUpdated(const EventCallbackDelegate& _delegate) override {
    handlers[QuorAdsEvent::CONVERSION_MODEL_UPDATE] = _delegate;
  }
  void SetMessageLoggedEventCallback(const EventCallbackDelegate& _delegate) override {
    handlers[QuorAdsEvent::LOGGED_MESSAGE] = _delegate;
  }

  // Both throw std::logic_error.
  void SetIsCappingEnabled(bool _isEnabled);
  bool GetIsCappingEnabled();

  static inline std::array<EventCallbackDelegate, QuorAdsEvent::EVENT_COUNT> handlers;

 private:
  static void Keep(QuorAdsEventGroup _group, Delegates _delegates);
};

}  // namespace sdk
