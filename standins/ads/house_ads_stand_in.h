/*
 * Keeps the state of an in-process double for the house-ad plugin. The plugin's overrides are
 * private, so game code reaches them through sdk::HouseAdPlugin, while code that holds the
 * concrete type gets just Send and the conversion model. Callbacks are kept as text: one object
 * name, plus a method name for each event id. Settings, filters and the target campaign are held
 * in fields, so the getters defined here answer from what was last set.
 */
#pragma once

#include <array>
#include <set>

#include "engine/core/ref.h"
#include "sdk/core/config/app_config_settings.h"
#include "sdk/networks/house_ads/house_ad_formats.h"
#include "sdk/networks/house_ads/house_ad_plugin.h"
#include "standins/ads/ad_network_stand_in.h"

namespace standins {

class AdStrip;

// Stands in for the publisher's house-ad engine. It has one campaign, so capping, filters and the target campaign are
// only remembered. Of the settings it heeds automatic caching, closable videos and the interstitial video's length.
class HouseAdsStandIn : public sdk::HouseAdPlugin, public AdNetworkStandIn {
 public:
  HouseAdsStandIn();

  // Sends one of the registered messages now, as the engine would unasked.
  void Send(sdk::QuorAdsEvent::eventId _event, const std::string& _text = {}) const;

  // Handed out unchanged by getConversionModelJson, so fill it before the game asks for the model.
  std::string conversionModelJson;

 private:
  using Format = sdk::HouseAdFormat;
  using Outcome = sdk::HouseAdOutcome;

  void setStaticEvents(const std::string& _object, Methods _methods) override;
  void setVideoInterstitialEvents(const std::string& _object, Methods _methods) override;
  void setVideoEvents(const std::string& _object, Methods _methods) override;
  void setPlayableEvents(const std::string& _object, Methods _methods) override;
  void setPanelEvents(const std::string& _object, Methods _methods) override;
  void setProductionAppIdRequest(const std::string& _object, std::string_view _method) override;
  void setConversionModelUpdate(const std::string& _object, std::string_view _method) override;
  void setLoggedMessageEvent(const std::string& _object, std::string_view _method) override;
  void init() override;

// Each row of the settings list becomes one override that takes a value. Operation and key are
// unused in this expansion, but X must still accept them because the list passes four columns. A
// new row therefore also needs a method body for this class.
#define X(Operation, method, Type, key) void method(Type _value) override;
  HOUSE_AD_SETTINGS(X)
#undef X
  void setIsCappingEnabled(bool _isEnabled) override { isCappingEnabled = _isEnabled; }
  bool getIsCappingEnabled() override { return isCappingEnabled; }
  void setProductionAppId(const std::string& _id) override { calls.Add("setProductionAppId " + _id); }
  void setPlatformName(const std::string& _name) override { calls.Add("setPlatformName " + _name); }

// The commands list has two columns and its methods take no argument, hence a second X after the
// #undef.
#define X(Operation, method) void method() override;
  HOUSE_AD_COMMANDS(X)
#undef X
  void showPanel(bool _animated, sdk::AdOffset _offset) override;
  void hidePanel(bool _animated) override;

  void addFilter(const std::string& _filter) override;
  // Removes each entry equal to the given filter; an unknown filter changes nothing.
  void removeFilter(const std::string& _filter) override { std::erase(filters, _filter); }
  // The result holds a value even with no filters: an empty list, not nullopt.
  std::optional<std::vector<std::string>> getFilters() override { return filters; }
  void setTargetAdCampaign(const std::string& _campaignId) override { targetCampaign = _campaignId; }
  // Gives nullopt until a campaign has been set. No method here goes back to that state.
  std::optional<std::string> getTargetAdCampaign() override { return targetCampaign; }
  std::string getConversionModelJson() override { return conversionModelJson; }
  void print(const std::string& _tag, const std::string& _message) override;

  void Register(const std::string& _object, sdk::QuorAdsEvent::eventId _first, Methods _methods);
  void Report(const Format& _format, Outcome _outcome, const std::string& _text = {}) const;
  void Load(const char* _type);
  void Show(const char* _type, bool _fromCache);
  bool TryOpen(const Format& _format);
  bool IsAutoCached(const Format& _format) const;
  void ClosePanel();

  std::string objectName;
  // Sized by EVENT_COUNT, so an event id has to be below that to be used as an index.
  std::array<std::string, sdk::QuorAdsEvent::EVENT_COUNT> methods;
  sdk::AppConfigHouseAdSettings settings;
  bool isCappingEnabled = true;
  std::vector<std::string> filters;
  std::optional<std::string> targetCampaign;
  // Ad types. A show uses up a loaded ad, but not a cached one.
  std::set<std::string> loaded;
  std::set<std::string> cached;
  engine::Ref<AdStrip> panel;
};

}  // namespace standins
