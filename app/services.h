#pragma once

#include <memory>

#include "sdk/core/config/sdk_settings.h"

namespace standins {
class AnalyticsStandIn;
class AttributionStandIn;
class BrowserStandIn;
class EngineAnalyticsStandIn;
class HapticsStandIn;
class HouseAdsStandIn;
class KidsSafeStandIn;
class MediationStandIn;
class PublisherHosts;
class ToolsStandIn;
}  // namespace standins

namespace app {

// What the SDK needs before the first scene loads: its settings, its plug-ins, and stand-ins for the hosts that the
// settings leave out. Make it once the content folders are known, and keep it until the engine has shut down.
class Services {
 public:
  explicit Services(sdk::SdkSettings _settings);
  ~Services();

  const std::unique_ptr<standins::PublisherHosts> hosts;
  const std::shared_ptr<standins::ToolsStandIn> tools;
  const std::shared_ptr<standins::AnalyticsStandIn> analytics;
  const std::shared_ptr<standins::HapticsStandIn> haptics;
  const std::shared_ptr<standins::BrowserStandIn> browser;
  const std::shared_ptr<standins::HouseAdsStandIn> houseAds;
  const std::shared_ptr<standins::MediationStandIn> mediation;
  const std::shared_ptr<standins::KidsSafeStandIn> kidsSafe;
  const std::shared_ptr<standins::AttributionStandIn> attribution;
  const std::shared_ptr<standins::EngineAnalyticsStandIn> engineAnalytics;
};

}  // namespace app
