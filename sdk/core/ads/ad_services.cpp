// The ad system from frame to frame: loading, showing and calling back.

#include "sdk/core/ads/ad_services.h"

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "platform/text/numbers.h"
#include "sdk/core/ads/in_game_ad_unit.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/runtime/time_utils.h"

namespace sdk {
namespace {

// Longest stay in STATE_SHOWING_AD before UpdateWatchdog returns the system to STATE_ENABLED, for
// a network that does not report the end of its show.
constexpr float WATCHDOG_SECONDS = 60;

// Types other than video and the three interstitial ones have no switch here and count as switched
// on.
bool IsTypeSwitchedOn(std::string_view _type) {
  const AppConfigSettings& settings = AppConfig::SettingsOrDefaults();
  if (_type == AdData::TYPE_VIDEO) return settings.rewarded_ads_enabled;
  const bool isInterstitial =
      _type == AdData::TYPE_INTERSTITIAL || _type == AdData::TYPE_INTERSTITIAL_VIDEO || _type == AdData::TYPE_STATIC;
  return !isInterstitial || settings.interstitial_ads_enabled;
}

bool TryShow(const std::shared_ptr<AdLocation>& _placement, const AdShowParameters& _parameters) {
  const std::shared_ptr<AdData>& ad = _placement->ad;
  // Several placements can share one unit, so the unit is told which of them is about to show
  // before the service sees it.
  ad->UpdateAdLocation(_placement);
  try {
    return _parameters.in_game_ad_unit ? ad->ad_service->ShowInGameAd(ad, _parameters) : ad->ad_service->ShowAd(ad);
  } catch (const std::exception& _error) {
    // An exception counts as a refusal, which lets ShowAd go on to the next placement instead of
    // failing the whole request.
    engine::Log::Info(
        fmt::format("Failed to show ad from ad service ID: {} with error: {}", ad->ad_service->title, _error.what()));
    return false;
  }
}

}  // namespace

void AdServices::Init() {
  // These values hold until ReadAppConfig replaces them. A system that already waits for privacy
  // settings stays in that state, since STATE_LOADING_CONFIG would read the configuration without
  // waiting for them.
  forced_ads_timeout = 0;
  forced_location_branch_end_timeout = 0;
  next_ad_delay = 90;
  forced_location_delay = 600;
  if (currentState != STATE_WAITING_FOR_PRIVACY_SETTINGS) SetState(STATE_LOADING_CONFIG);
}

void AdServices::SetState(State _state) {
  // The new state is stored before the event is raised, so listeners that ask for state() see it.
  // Setting the current state again raises nothing.
  if (std::exchange(currentState, _state) != _state) OnStateChange.Raise(_state);
}

void AdServices::Update() {
  const engine::Duration delta = TimeUtils::capped_unscaled_step();
  // Both countdowns run in every state, during a show too, and keep falling below 0, which is what
  // CanShowForcedAd looks for.
  forced_ads_timeout -= delta;
  forced_location_branch_end_timeout -= delta;
  // This asks the service and not currentState, so the game stays muted during a show that has
  // outlasted the watchdog.
  const bool isAdOnScreen = active_service && active_service->state == AdService::STATE_SHOWING_AD;
  engine::Audio::SetMasterVolume(game_sounds_muted || isAdOnScreen ? 0 : 1);
  if (currentState != STATE_DISABLED && currentState != STATE_LOADING_CONFIG) {
    for (const auto& service : ad_services) service->Update();
  }
  // Runs before the switch, so that in the frame in which the time runs out the STATE_ENABLED case
  // already applies.
  UpdateWatchdog(delta);

  const bool hasConfig = AppConfig::state() == AppConfig::STATE_LOADED;
  switch (currentState) {
    case STATE_DISABLED:
      InvokeAdFinishedCallback();
      break;
    case STATE_LOADING_CONFIG:
      // ReadAppConfig may return without a change of state while a blocker holds it back; it is
      // then tried again on the next frame.
      if (hasConfig) ReadAppConfig();
      break;
    case STATE_WAITING_FOR_PRIVACY_SETTINGS:
      if (hasConfig && PrivacySettings::is_privacy_settings_collected() && !PrivacySettings::is_privacy_init_locked())
        ReadAppConfig();
      break;
    case STATE_ENABLED:
      // A show that outlasted the watchdog still owes its requester an answer.
      TryFinishShow();
      for (const auto& ad : unique_ads) Preload(ad, delta);
      break;
    case STATE_SHOWING_AD:
      // The requester is called back while the state is still STATE_SHOWING_AD, so a ShowAd from
      // inside that callback returns false. A listener of OnStateChange can start the next show.
      if (TryFinishShow()) SetState(STATE_ENABLED);
      break;
  }
}

// A timer of 0 means "not started". The first frame of a show sets it to 60 and takes nothing off;
// with steps of 0.5 seconds, the 120th frame after that ends the state. active_service stays set,
// so TryFinishShow can still report the show when the network ends it.
void AdServices::UpdateWatchdog(engine::Duration _delta) {
  if (currentState != STATE_SHOWING_AD) {
    adShowingStateTimer = 0;
  } else if (adShowingStateTimer <= 0) {
    adShowingStateTimer = WATCHDOG_SECONDS;
  } else if ((adShowingStateTimer -= _delta) <= 0) {
    SetState(STATE_ENABLED);
  }
}

// One countdown has two uses: for a unit that is loading it is the deadline, after which the unit
// is set empty, and for an unloaded one it is the wait before the next attempt. A loaded unit is
// left alone and its countdown stands still.
void AdServices::Preload(const std::shared_ptr<AdData>& _ad, engine::Duration _delta) {
  if (_ad->state == AdData::STATE_LOADED) return;
  _ad->preload_timeout -= _delta;
  if (_ad->preload_timeout > 0) return;
  if (_ad->state == AdData::STATE_LOADING) return _ad->SetEmpty();
  if (!_ad->CanLoadAd()) return;
  try {
    _ad->ad_service->LoadAd(_ad, ad_load_preferences);
  } catch (const std::exception& _error) {
    // The exception stops here, so the units after this one still get their turn in the same
    // frame.
    engine::Log::Info(
        fmt::format("Failed to load ad from ad service ID: {} with error: {}", _ad->ad_service->title, _error.what()));
  }
}

// CanShowAd and SelectLocations both use this test. The placement must already have its unit, as
// it is dereferenced unchecked; a unit without a service is simply not ready.
bool AdServices::IsReadyAt(const AdLocation& _placement, const std::string& _keyword) {
  const AdData& ad = *_placement.ad;
  return _placement.keyword.getKeyword() == _keyword && ad.IsReady() && ad.ad_service && ad.ad_service->CanShowAd(ad);
}

bool AdServices::CanShowAd(const AdLocationKeyword& _location, bool _skipNoFill) {
  const std::string& keyword = _location.getKeyword();
  // Also refuses a second show while one is running, because that state is STATE_SHOWING_AD.
  if (currentState != STATE_ENABLED) return false;
  if (AdLocation::IsLocationForced(keyword) && !CanShowForcedAd(keyword)) return false;
  // With this bundle postfix, only soft locations may show ads.
  if (AppConfig::bundle_id_postfix() == AppConfig::BUNDLE_ID_POSTFIX_FULL && !AdLocation::IsLocationSoft(keyword))
    return false;
  return std::ranges::any_of(ad_locations, [&](const auto& _placement) {
    const AdData& ad = *_placement->ad;
    return IsReadyAt(*_placement, keyword) && IsTypeSwitchedOn(ad.type) &&
           !(_skipNoFill && ad.ad_network_id == AdService::SERVICE_NO_FILL);
  });
}

bool AdServices::ShowAd(const AdLocationKeyword& _location, OnAdFinished _callback,
                        const AdShowParameters& _parameters) {
  if (!CanShowAd(_location)) return false;
  for (const std::shared_ptr<AdLocation>& placement : SelectLocations(_location.getKeyword())) {
    if (!TryShow(placement, _parameters)) continue;
    // Runs at most once, since the return follows, so moving the callback inside the loop is
    // sound. An in-game show skips this step: the state stays STATE_ENABLED and a full-screen show
    // remains possible meanwhile.
    if (!_parameters.in_game_ad_unit) BeginShow(*placement->ad->ad_service, _location, std::move(_callback));
    return true;
  }
  return false;
}

void AdServices::BeginShow(AdService& _service, const AdLocationKeyword& _location, OnAdFinished _callback) {
  engine::Log::Info(fmt::format("AdServices.ShowAd, service: {}, no_comp: {}, data: {}", _service.service_id,
                                platform::FormatBool(age_over_kids_protection_limit()),
                                platform::FormatBool(consent_to_collect_data())));
  active_service = &_service;
  // A show started from OnStateChange right after another ended would otherwise inherit the rest
  // of the old count, say 40 seconds, instead of getting its own 60.
  adShowingStateTimer = 0;
  if (_location == AdLocation::KEYWORD_BRANCH_END) ResetForcedLocationBranchEndTimeout();
  // A callback is still stored here if the watchdog gave up on an earlier show that never ended.
  // active_service now points to the new show, so the old one can no longer be reported, and its
  // requester is told false.
  const OnAdFinished unanswered = std::exchange(m_onAdFinishedCallback, std::move(_callback));
  SetState(STATE_SHOWING_AD);
  // Last, so that it cannot start another show from under this one.
  unanswered(false);
}

bool AdServices::TryFinishShow() {
  if (!active_service || active_service->state == AdService::STATE_SHOWING_AD) return false;
  // active_service is cleared before the callback runs. After a watchdog timeout the state is
  // STATE_ENABLED, so the callback may start a new show, and clearing later would wipe that show's
  // service.
  ad_completed = std::exchange(active_service, nullptr)->ad_completed;
  ResetForcedAdTimeout();
  InvokeAdFinishedCallback();
  return true;
}

// The stored callback is emptied before it is called. This keeps the answer to a single one,
// though Update comes here on every frame while disabled, and lets the callback store a new one
// through ShowAd.
void AdServices::InvokeAdFinishedCallback() { std::exchange(m_onAdFinishedCallback, {})(ad_completed); }

bool AdServices::RewardedAdsEnabled() {
  // Until settings arrive the answer is yes, unless the system is disabled.
  return currentState != STATE_DISABLED && (!AppConfig::settings() || AppConfig::settings()->rewarded_ads_enabled);
}

void AdServices::OnApllicationPause(bool _paused) {
  for (const auto& service : ad_services) service->OnApplicationPause(_paused);
}

void AdServices::HidePanelAd(bool _showAnimation) {
  for (const auto& service : ad_services) service->HidePanelAd(_showAnimation);
}

void AdServices::HideBannerAd() {
  for (const auto& service : ad_services) service->HideBannerAd();
}

void AdServices::AddInGameAdUnit(InGameAdUnit& _unit) {
  // A unit that is already listed is ignored, so the event is raised once for each real addition;
  // removal works the same way.
  if (std::count(in_game_ad_units.begin(), in_game_ad_units.end(), &_unit) > 0) return;
  in_game_ad_units.push_back(&_unit);
  OnAddInGameAdUnit.Raise(_unit);
}

void AdServices::RemoveInGameAdUnit(InGameAdUnit& _unit) {
  if (std::erase(in_game_ad_units, &_unit) > 0) OnRemoveInGameAdUnit.Raise(_unit);
}

std::string AdServices::GetAdsLog() {
  return GetAdsLogForLocation(AdLocation::KEYWORD_BETWEEN_SCENES.getKeyword()) +
         GetAdsLogForLocation(AdLocation::KEYWORD_MOVIE_THEATER.getKeyword());
}

std::string AdServices::GetAdsLogForLocation(const std::string& _keyword) {
  // By AdData::State.
  constexpr std::string_view MARKS[] = {"<color=red>-</color>", "?", "<color=green>+</color>"};
  std::string log;
  for (const auto& placement : ad_locations) {
    const AdData& ad = *placement->ad;
    if (placement->keyword.getKeyword() != _keyword || !ad.ad_service) continue;
    // The state is used as an index into MARKS, so a new value in AdData::State needs a mark of
    // its own there.
    log += fmt::format("{}: {} {} (<b>{}</b>)\n", _keyword, ad.ad_service->title, ad.type, MARKS[ad.state]);
  }
  return log;
}

}  // namespace sdk
