/*
 * Announces four component types to the engine and, in a separate call, gives the core its ad
 * services, impression listeners and telemetry hooks.
 */
#include "sdk/networks/register_sdk_networks.h"

#include "engine/content/type_registry.h"
#include "sdk/networks/analytics/attribution_plugin.h"
#include "sdk/networks/analytics/impression_listeners.h"
#include "sdk/networks/analytics/singular_wrapper.h"
#include "sdk/networks/house_ads/quor_ads.h"
#include "sdk/networks/house_ads/quor_ads_wrapper.h"
#include "sdk/networks/kids_safe/super_awesome_wrapper.h"
#include "sdk/networks/mediation/iron_source_wrapper.h"
#include "sdk/networks/telemetry/quor_trace_connectors.h"
#include "sdk/networks/telemetry/quor_trace_wrapper.h"

namespace sdk {

void RegisterSdkNetworks() { engine::RegisterTypes<QuorAds, QuorTraceWrapper, SingularWrapper, AttributionInstance>(); }

void ConnectSdkNetworks() {
  AdService::RegisterAdService<QuorAdsWrapper>();
  AdService::RegisterAdService<IronSourceWrapper>();
  AdService::RegisterAdService<SuperAwesomeWrapper>();

  FirebaseAdTrackingListener::Init();
  SingularAdTracking::Init();
  SingularWrapper::AddInitEvent();

  // Telemetry subscribes to the engine's log here rather than when its component is created, so
  // that exceptions logged before then are held and reported once the service is ready.
  QuorTraceWrapper::OnGameOpened();
  BasePackageConnector::Init();
  FPSTrackerListener::Init();
  QuorTraceAdTracker::Init();
}

}  // namespace sdk
