#include "sdk/core/test_ads/test_ads_wrapper.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "sdk/core/analytics/quor_trace.h"
#include "sdk/core/runtime/waits.h"
#include "sdk/core/test_ads/test_ads_controller.h"

namespace sdk {
namespace {

struct Deadline {
  bool IsDone() const { return engine::Time::Real() >= realTime; }
  double realTime;
};

engine::Ref<TestAdsController> ControllerOrComplain() {
  if (!TestAdsController::Instance()) engine::Log::Error("Test ads need a TestAdsController in the scene.");
  return TestAdsController::Instance();
}

}  // namespace

TestAdsWrapper::TestAdsWrapper() : AdService(SERVICE_TEST_ADS) { title = "Test ads"; }

AppConfigAdNetwork TestAdsWrapper::GetAdnetworkParameters() {
  return {.ad_network_id = SERVICE_TEST_ADS,
          .keyword = "testads",
          .title = "Test Ads",
          .settings = {.enabled = true, .allow_no_comp = true}};
}

void TestAdsWrapper::Init() {
  if (const auto controller = ControllerOrComplain())
    controller->SetCloseCallback({this, &TestAdsWrapper::EventAdClosed});
  state = STATE_ENABLED;
}

bool TestAdsWrapper::LoadAd(const std::shared_ptr<AdData>& _ad, const std::optional<AdPreferences>& /*_preferences*/) {
  if (_ad->state != AdData::STATE_EMPTY) return false;
  _ad->SetStartedLoading();
  if (!AdData::IsFullScreenType(_ad->type) && _ad->type != AdData::TYPE_PANEL) return false;
  const auto finishLoading = [this, _ad] {
    SetAdLoaded(std::nullopt, _ad->type);
    QuorTraceListener::TrackAdLoaded(_ad->load_time, _ad->state == AdData::STATE_LOADED, std::nullopt, _ad->attempt,
                                     title, _ad->type);
  };
  InvokeAfter(finishLoading, RandomLoadTime);
  return true;
}

void TestAdsWrapper::InvokeAfter(std::function<void()> _action, double _seconds) {
  WhenDone(Deadline{engine::Time::Real() + _seconds}, engine::Callback<>(this, std::move(_action)));
}

bool TestAdsWrapper::ShowAd(const std::shared_ptr<AdData>& _ad) {
  AdService::ShowAd(_ad);
  const auto controller = ControllerOrComplain();
  if (!controller) return false;
  if (_ad->type == AdData::TYPE_PANEL) {
    controller->ShowPanelAd();
    return true;
  }
  if (!AdData::IsFullScreenType(_ad->type)) return false;
  state = STATE_SHOWING_AD;
  try_show_ad = true;
  tries_counter = 0;
  _ad->SetEmpty();
  UpdateSessionAdStats(EVENT_SHOW, _ad->type);
  return true;
}

void TestAdsWrapper::HidePanelAd(bool /*_showAnimation*/) {
  if (const auto controller = TestAdsController::Instance()) controller->HidePanelAd();
}

void TestAdsWrapper::Update() {
  if (try_show_ad) TryShowAd();
}

void TestAdsWrapper::TryShowAd() {
  if (!location_showing && tries_counter++ < TRIES_LIMIT) return;
  try_show_ad = false;
  const auto controller = ControllerOrComplain();
  if (!controller) return AdCompleted(false);
  if (location_showing) {
    controller->ShowAd(location_showing->ad->type, location_showing->keyword.getKeyword());
  } else {
    controller->ShowAd("undefined", "undefined");
  }
}

}  // namespace sdk
