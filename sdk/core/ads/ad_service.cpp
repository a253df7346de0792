/*
 * Carries the state of a network's shows and loads, and reports its ad events. ShowAd records the
 * unit, its placement and the start time; StartShowing then enters the showing state, and
 * AdCompleted, called by the network or by the time-out in Update, leaves it. Load outcomes reach
 * the units through ForEachMatch. TrackEvent updates the session counters that all services share
 * in AdServices, then tells the analytics and calls the tracker link, which reads those counters.
 */
#include "sdk/core/ads/ad_service.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "platform/text/percent_encoding.h"
#include "platform/time/clock.h"
#include "sdk/core/ads/ad_services.h"
#include "sdk/core/analytics/analytics_helper.h"
#include "sdk/core/analytics/stats_tracker.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/privacy/privacy_settings.h"
#include "sdk/core/runtime/sdk_debug.h"
#include "sdk/core/runtime/time_utils.h"

namespace sdk {
namespace {

using Rate = AppConfigAdImpressionRate;
// Pairs a type with the rate's field for it. In-game ads have no row, so they get no rate.
constexpr std::pair<std::string_view, double Rate::*> RATES[] = {
    {AdData::TYPE_INTERSTITIAL, &Rate::interstitial},
    {AdData::TYPE_INTERSTITIAL_VIDEO, &Rate::interstitial_video},
    {AdData::TYPE_STATIC, &Rate::static_},
    {AdData::TYPE_VIDEO, &Rate::video},
    {AdData::TYPE_BANNER, &Rate::banner},
    {AdData::TYPE_MORE_APPS, &Rate::more_apps},
    {AdData::TYPE_PANEL, &Rate::panel},
    {AdData::TYPE_PLAYABLE, &Rate::playable}};

// Points at counters shared by all services. Banners, panels and other unlisted types are not
// counted.
constexpr std::pair<std::string_view, int*> SHOW_COUNTERS[] = {
    {AdData::TYPE_INTERSTITIAL, &AdServices::interstitials_shown},
    {AdData::TYPE_INTERSTITIAL_VIDEO, &AdServices::interstitial_videos_shown},
    {AdData::TYPE_VIDEO, &AdServices::rewarded_videos_shown},
    {AdData::TYPE_PLAYABLE, &AdServices::playables_shown},
    {AdData::TYPE_IN_GAME, &AdServices::in_game_ads_shown}};

// The type must always match exactly; only the key can be left open.
bool Matches(const AdData& _ad, const AdService::KeyFilter& _key, std::string_view _type) {
  return _ad.type == _type && (!_key || _ad.key == *_key);
}

}  // namespace

AdService::AdService(int _serviceId) : service_id(_serviceId) {
  // The handlers are virtual, so a network's override is what gets called. The subscription holds
  // a plain pointer to this service.
  AdServices::OnAddInGameAdUnit.Add(this, &AdService::OnAddInGameAdUnit);
  AdServices::OnRemoveInGameAdUnit.Add(this, &AdService::OnRemoveInGameAdUnit);
}

void AdService::AddUninitialized(std::shared_ptr<AdService> _service) {
  AdServices::unintialized_ad_services.push_back(std::move(_service));
}

const std::string& AdService::AppKeyOf(const AppConfigAdNetwork& _data) {
  // Returns a reference into _data, so it must not outlive that object.
  return PrivacySettings::age_over_kids_protection_limit() ? _data.settings.key1_no_comp : _data.settings.key1;
}

void AdService::SetData(const AppConfigAdNetwork& _data) {
  const AppConfigAdNetworkSettings& settings = _data.settings;
  title = _data.title;
  // Units hold copies of these limits, so one that was bound earlier keeps the old values until
  // its SetMaxAttempts runs again.
  max_interstitial_attempts = settings.max_interstitial_attempts;
  max_interstitial_video_attempts = settings.max_interstitial_video_attempts;
  max_rewarded_video_attempts = settings.max_rewarded_video_attempts;
  max_panel_attempts = settings.max_panel_attempts;
  max_banner_attempts = settings.max_banner_attempts;
  max_in_game_attempts = settings.max_in_game_attempts;
  test_mode = settings.test_mode > 0;
}

bool AdService::ShowAd(const std::shared_ptr<AdData>& _ad) {
  // Restarts the countdown for every show; otherwise a show would begin with what the last one
  // left.
  ad_failed_timeout = AD_FAILED_TIMEOUT_ANDROID;
  ad_showing = _ad;
  ad_show_start = platform::Clock::UtcNow();
  // Null when the unit's placement no longer exists, as the unit holds it weakly.
  location_showing = _ad->ad_location();
  return true;
}

void AdService::StartShowing(const std::function<void()>& _show) {
  state = STATE_SHOWING_AD;
  try {
    _show();
  } catch (...) {
    // Only undone if still showing: the network may have ended the show inside the call before it
    // threw, and that state must stand.
    if (state == STATE_SHOWING_AD) state = STATE_ENABLED;
    throw;
  }
}

void AdService::StartLoading(AdData& _ad, const std::function<void()>& _load) {
  _ad.SetStartedLoading();
  _load();
}

bool AdService::ShowInGameAd(const std::shared_ptr<AdData>& _ad, const AdShowParameters& /*_parameters*/) {
  ShowAd(_ad);
  return true;
}

void AdService::Update() {
  if (state != STATE_SHOWING_AD) return;
  ad_failed_timeout -= TimeUtils::capped_unscaled_step();
  // AdCompleted leaves the showing state, so the time-out fires once per show. With steps of 0.5
  // seconds, the tenth one brings 5 down to 0 and ends it.
  if (!ad_failed_timeout.IsPositive()) AdCompleted(true);
}

void AdService::ForEachMatch(const KeyFilter& _key, std::string_view _type, void (AdData::*_change)()) {
  for (const std::shared_ptr<AdData>& ad : ads) {
    // std::invoke accepts the shared_ptr and calls the member on the unit it points to.
    if (Matches(*ad, _key, _type)) std::invoke(_change, ad);
  }
}

int AdService::GetAdState(const KeyFilter& _key, std::string_view _type) const {
  for (const std::shared_ptr<AdData>& ad : ads) {
    if (Matches(*ad, _key, _type)) return ad->state;
  }
  // Outside the range of AdData::State, so that "no such unit" differs from STATE_EMPTY, which is
  // 0.
  return -1;
}

void AdService::AdCompleted(bool _completed) {
  const double secondsShown = (platform::Clock::UtcNow() - ad_show_start).TotalSeconds();
  // With a reward time of 20, a show reported as not completed counts after 25 seconds, but not
  // after exactly 20.
  ad_completed = _completed || secondsShown > AppConfig::SettingsOrDefaults().ad_reward_time;
  // Set before the event is raised, so that listeners already find the service able to show again.
  state = STATE_ENABLED;
  if (!title.empty() && ad_showing && !ad_showing->type.empty())
    ConsoleHooks::OnAdCompleted.Raise(title, ad_showing->type, ad_completed);
}

void AdService::UpdateSessionAdStats(std::string_view _eventType, std::string_view _adType) {
  if (_eventType != EVENT_SHOW) return;
  for (const auto& [type, counter] : SHOW_COUNTERS) {
    if (type == _adType) ++*counter;
  }
  // An interstitial raises its own counter and the total; a playable or in-game ad raises only its
  // own.
  if (AdData::IsFullScreenType(_adType)) ++AdServices::total_shown;
}

void AdService::TrackEvent(const std::string& _eventType, const std::shared_ptr<AdLocation>& _location,
                           const std::string& _adType, const std::optional<ImpressionData>& _impression,
                           bool _trackToThirdParties) const {
  // Leaves before everything else, so with the setting off a request reaches neither the analytics
  // nor the tracker link.
  if (_eventType == EVENT_REQUEST && !AppConfig::SettingsOrDefaults().ad_requests_tracker_enabled) return;
  if (_eventType.empty() || _adType.empty() || title.empty()) return;

  // Must come before the link is built, which reads total_shown: the first full-screen show of a
  // session then reports ad_count=1, not 0.
  UpdateSessionAdStats(_eventType, _adType);
  if (_eventType == EVENT_SHOW) AnalyticsHelper::IncreaseAdImpressionCounter();
  if (_trackToThirdParties) {
    AnalyticsHelper::TrackAdImpressions(title, _eventType, _location.get(), _adType, _impression,
                                        AnalyticsHelper::ALL_TRACKERS);
  }
  try {
    StatsTracker::CallUrl(GetTrackerUrl(_eventType, _location.get(), _adType, _impression));
  } catch (const std::invalid_argument& _error) {
    // Only std::invalid_argument ends here, so that a link that cannot be used does not stop the
    // game's ad flow; other exceptions go on to the caller.
    engine::Log::Warning(fmt::format("The ad tracker was not called. {}", _error.what()));
  }
}

std::string AdService::GetTrackerUrl(const std::string& _eventType, const AdLocation* _location,
                                     const std::string& _adType,
                                     const std::optional<ImpressionData>& _impression) const {
  // Applied to the text values, so that a "&" or "=" inside a title or key cannot split the query.
  const auto encode = platform::PercentEncodeQueryValue;
  std::string url = fmt::format("{}?action={}&ad_network={}&ad_network_id={}&ad_type={}",
                                AppConfig::SettingsOrDefaults().ad_tracker_link, encode(_eventType), encode(title),
                                service_id, encode(_adType));
  if (_eventType == EVENT_SHOW)
    url += fmt::format("&ad_count={}", AdData::IsFullScreenType(_adType) ? AdServices::total_shown : 0);
  // Only these events get the ad source parameter; for requests and loads the impression data is
  // not used.
  if (_eventType == EVENT_SHOW || _eventType == EVENT_CLICK || _eventType == EVENT_FINISHED) {
    AnalyticsHelper::AppendAdSourceParameterToURL(url, _impression);
  }
  // Without a placement the four parameters are left out altogether, not sent empty.
  if (_location) {
    url += fmt::format("&ad_id={}&ad_key={}&ad_location={}&ad_campaign_id={}", _location->ad_id,
                       encode(_location->ad ? _location->ad->key : ""), encode(_location->keyword.getKeyword()),
                       _location->campaign_id);
  }
  return url;
}

std::optional<double> AdService::TryGetImpressionRate(std::string_view _adType) const {
  for (const auto& [type, rate] : RATES) {
    // A configured rate of 0 is returned as 0; nullopt means that no rates are set or that the
    // type has no row.
    if (ad_impression_rate && type == _adType) return *ad_impression_rate.*rate;
  }
  return std::nullopt;
}

}  // namespace sdk
