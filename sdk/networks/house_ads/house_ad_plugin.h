/*
 * Declares the interface through which the game drives the native house-ad engine. Callback
 * registration, hand-written methods and two macro tables make up its methods; the tables supply
 * the plain setters and the commands without parameters. Results come back through the registered
 * object and method names, so register those before asking for work whose answer matters.
 */
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/ads/ad_options.h"
#include "sdk/networks/house_ads/house_ad_operations.h"

namespace sdk {

// The publisher's native house-ad engine, under its own method names. It answers on later frames, by named messages to
// the object and the methods that were registered with it. Main thread only.
class HouseAdPlugin {
 public:
  static constexpr char ANDROID_NATIVE_BRIDGE_CLASS[] = "raz.quorvex.engine.EngineBridge";
  static constexpr char JAVA_CLASS_AD_OFFSET[] = "raz.quorvex.ads.models.AdOffset";
  // In the order of the format's QuorAdsEventGroup.
  using Methods = std::span<const std::string_view>;
  // Virtual, so that an implementation can be destroyed through a pointer to this interface.
  virtual ~HouseAdPlugin() = default;

  virtual void setStaticEvents(const std::string& _object, Methods _methods) = 0;
  virtual void setVideoInterstitialEvents(const std::string& _object, Methods _methods) = 0;
  virtual void setVideoEvents(const std::string& _object, Methods _methods) = 0;
  virtual void setPlayableEvents(const std::string& _object, Methods _methods) = 0;
  // Names are matched by position. By the panel's list of outcomes, the first is called for Loaded
  // and the fifth for Error.
  virtual void setPanelEvents(const std::string& _object, Methods _methods) = 0;
  virtual void setProductionAppIdRequest(const std::string& _object, std::string_view _method) = 0;
  virtual void setConversionModelUpdate(const std::string& _object, std::string_view _method) = 0;
  virtual void setLoggedMessageEvent(const std::string& _object, std::string_view _method) = 0;
  virtual void init() = 0;

// The row for SetDebugMode becomes `virtual void setDebugMode(bool _value) = 0;`, and its
// operation and key go unused here. A new row therefore obliges every concrete implementation to
// override one more method.
#define X(Operation, method, Type, key) virtual void method(Type _value) = 0;
  HOUSE_AD_SETTINGS(X)
#undef X
  virtual void setIsCappingEnabled(bool _isEnabled) = 0;
  virtual bool getIsCappingEnabled() = 0;
  virtual void setProductionAppId(const std::string& _id) = 0;
  virtual void setPlatformName(const std::string& _name) = 0;

// X is defined anew because these rows have two columns, not four.
#define X(Operation, method) virtual void method() = 0;
  HOUSE_AD_COMMANDS(X)
#undef X
  virtual void showPanel(bool _animated, AdOffset _offset) = 0;
  virtual void hidePanel(bool _animated) = 0;

  virtual void addFilter(const std::string& _filter) = 0;
  virtual void removeFilter(const std::string& _filter) = 0;
  // Absent and an empty list are different answers, so test the optional before reading it.
  virtual std::optional<std::vector<std::string>> getFilters() = 0;
  virtual void setTargetAdCampaign(const std::string& _campaignId) = 0;
  virtual std::optional<std::string> getTargetAdCampaign() = 0;
  // Returns raw JSON text; parsing it is left to the caller.
  virtual std::string getConversionModelJson() = 0;
  virtual void print(const std::string& _tag, const std::string& _message) = 0;
};

}  // namespace sdk
