/*
 * Answers the SDK's requests for ads according to the load and show fields that a test sets.
 * Outcomes are posted to the application instead of being reported inside the call, so the SDK
 * sees its request return before the answer comes.
 */
#include "tests/support/scripted_ad_network.h"

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "sdk/core/ads/ad_services.h"

using engine::Application;
using sdk::AdData;

ScriptedAdNetwork& ScriptedAdNetwork::Register(int _serviceId) {
  auto& services = sdk::AdServices::unintialized_ad_services;
  // The real networks would serve whatever a test has this one refuse.
  std::erase_if(services, [](const auto& _service) { return !std::dynamic_pointer_cast<ScriptedAdNetwork>(_service); });
  const auto network = std::make_shared<ScriptedAdNetwork>(_serviceId);
  // Earlier scripted networks stay in the list, and the newest goes to the front.
  services.insert(services.begin(), network);
  return *network;
}

bool ScriptedAdNetwork::LoadAd(const std::shared_ptr<AdData>& _ad, const std::optional<sdk::AdPreferences>&) {
  // Recorded before the possible throw, so failed requests count as well.
  loadTimes.push_back(engine::Time::Real());
  if (load == Load::Throws) throw std::runtime_error("scripted load failure");
  _ad->SetStartedLoading();
  if (load == Load::Fills) Application::Post([this, _ad] { SetAdLoaded(_ad->key, _ad->type); });
  if (load == Load::Fails) Application::Post([this, _ad] { SetAdFailedToLoad(_ad->key, _ad->type); });
  return true;
}

bool ScriptedAdNetwork::ShowAd(const std::shared_ptr<AdData>& _ad) {
  AdService::ShowAd(_ad);
  if (show == Show::Throws) throw std::runtime_error("scripted show failure");
  // The ad is used up even when the show is then refused, but not when it throws.
  _ad->SetEmpty();
  if (show == Show::Refuses) return false;

  ++shows;
  state = STATE_SHOWING_AD;
  // The outcome is copied now, so changing show before the posted call runs affects later shows
  // alone.
  Application::Post([this, outcome = show] {
    AdStarted();
    TrackEvent(EVENT_SHOW, location_showing, ad_showing->type);
    // Completes closes with true and IsSkipped with false.
    if (outcome != Show::StaysOpen) Close(outcome == Show::Completes);
  });
  return true;
}

void ScriptedAdNetwork::Close(bool _completed) {
  AdCompleted(_completed);
  TrackEvent(EVENT_FINISHED, location_showing, ad_showing->type);
}

void ScriptedAdNetwork::Update() {
  if (hasFailSafe) AdService::Update();
}
