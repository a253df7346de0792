#include "sdk/core/quorvex.h"

#include "engine/engine.h"
#include "sdk/core/ads/ad_services.h"
#include "sdk/core/analytics/ads_per_minute_tracker.h"
#include "sdk/core/analytics/fps_tracker_controller.h"
#include "sdk/core/config/ab_testing.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/runtime/sdk_debug.h"
#include "sdk/core/store/saved_data.h"
#include "sdk/core/system/system_utils.h"

namespace sdk {

void Quorvex::OnCreate() {
  if (instance) return GetObject().DestroyNow();
  adOverlay = GetTransform().FindChild(AD_OVERLAY_NAME);
  SetOverlay(false);
  instance = this;
  GetObject().KeepAcrossScenes();
  Init();
}

void Quorvex::Init() {
  engine::Log::Info(fmt::format("Bundle ID: {}, platform: {}, package version: {}", SystemUtils::GetBundleID(),
                                PlatformUtils::GetCurrentPlatformName(), AppConfig::PACKAGE_VERSION));
  // An early HasKey may have started the store; starting it again would count a second session.
  if (!SavedData::initialized()) SavedData::Init();
  AppConfig::Init();
  ABTesting::Init();
  AdServices::Init();
  AdsPerMinuteTracker::Init();
  FPSTrackerController::Init();
  SDKDebug::InitDebugService(SDKDebug::ServiceName::StatsTracker);
}

void Quorvex::OnUpdate() {
  // A copy that is not the bootstrap ticks nothing, or the services would run twice in a frame.
  if (instance != this) return;
  SavedData::Update();
  AppConfig::Update();
  AdServices::Update();
  AdsPerMinuteTracker::Update();
  FPSTrackerController::Update();
  SetOverlay(AdServices::state() == AdServices::STATE_SHOWING_AD);
}

void Quorvex::OnApplicationPause(bool _paused) {
  AdsPerMinuteTracker::OnApplicationQuit();
  AdServices::OnApllicationPause(_paused);
}

void Quorvex::OnApplicationQuit() {
  AdsPerMinuteTracker::OnApplicationQuit();
  SavedData::Save();
  SavedData::WaitForPendingSaves();
}

void Quorvex::SetOverlay(bool _visible) {
  if (adOverlay && adOverlay->GetObject().IsActive() != _visible) adOverlay->GetObject().SetActive(_visible);
}

}  // namespace sdk
