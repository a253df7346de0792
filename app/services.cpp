#include "app/services.h"

#include "engine/core/application.h"
#include "sdk/core/runtime/main_thread_executor.h"
#include "sdk/core/runtime/plugin.h"
#include "standins/ads/house_ads_stand_in.h"
#include "standins/ads/kids_safe_stand_in.h"
#include "standins/ads/mediation_stand_in.h"
#include "standins/analytics/analytics_stand_in.h"
#include "standins/analytics/attribution_stand_in.h"
#include "standins/analytics/engine_analytics_stand_in.h"
#include "standins/browser/browser_stand_in.h"
#include "standins/haptics/haptics_stand_in.h"
#include "standins/hosts/publisher_hosts.h"
#include "standins/tools/tools_stand_in.h"

namespace app {

// Takes the settings by value because the hosts are filled into this copy before it is handed on.
Services::Services(sdk::SdkSettings _settings)
    : hosts(std::make_unique<standins::PublisherHosts>()),
      tools(std::make_shared<standins::ToolsStandIn>()),
      analytics(std::make_shared<standins::AnalyticsStandIn>()),
      haptics(std::make_shared<standins::HapticsStandIn>()),
      browser(std::make_shared<standins::BrowserStandIn>()),
      houseAds(std::make_shared<standins::HouseAdsStandIn>()),
      mediation(std::make_shared<standins::MediationStandIn>()),
      kidsSafe(std::make_shared<standins::KidsSafeStandIn>()),
      attribution(std::make_shared<standins::AttributionStandIn>()),
      engineAnalytics(std::make_shared<standins::EngineAnalyticsStandIn>()) {
  // With every host inside the process, the machine's own network does not matter.
  if (hosts->FillIn(_settings.hosts)) platform::Http::SetReachable(true);
  // Moves the settings away, so whatever reads or completes `_settings` has to come before this
  // line.
  sdk::SdkSettings::Current() = std::move(_settings);

  sdk::Plugin<sdk::ToolsPlugin>::Install(tools);
  sdk::Plugin<sdk::AnalyticsPlugin>::Install(analytics);
  sdk::Plugin<sdk::HapticsPlugin>::Install(haptics);
  sdk::Plugin<sdk::BrowserPlugin>::Install(browser);
  sdk::Plugin<sdk::HouseAdPlugin>::Install(houseAds);
  sdk::Plugin<sdk::MediationPlugin>::Install(mediation);
  sdk::Plugin<sdk::KidsSafePlugin>::Install(kidsSafe);
  sdk::Plugin<sdk::AttributionPlugin>::Install(attribution);
  sdk::Plugin<sdk::EngineAnalyticsPlugin>::Install(engineAnalytics);
  // Posted work first runs when the first scene has loaded.
  engine::Application::Post(sdk::MainThreadExecutor::Init);
}

Services::~Services() = default;

}  // namespace app
