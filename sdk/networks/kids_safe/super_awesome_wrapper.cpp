/*
 * Runs a children's ad network behind the common ad service: it loads a random placement of a
 * unit, shows the first placement that has an ad, and turns the plugin's callbacks into unit
 * states, analytics and load reports. Loads and shows are refused until Init has got the plugin.
 * LoadAd and ShowAd just start the work, and OnAdEvent carries it on when the plugin answers.
 * Units are marked by ad type, while the placement id serves the log and the load report.
 */
#include "sdk/networks/kids_safe/super_awesome_wrapper.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "sdk/core/ads/ad_services.h"
#include "sdk/core/analytics/analytics_helper.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/runtime/plugin.h"
#include "sdk/core/runtime/sdk_debug.h"
#include "sdk/networks/network_reports.h"

namespace sdk {
namespace {

using enum KidsSafeFormat;
using enum KidsSafeEvent;

constexpr auto SERVICE = SDKDebug::ServiceName::SuperAwesome;
// By KidsSafeEvent.
constexpr std::string_view EVENT_WORDS[] = {"loaded",         "empty",   "failed to load", "already loaded", "shown",
                                            "failed to show", "clicked", "ended",          "closed"};

std::string Prefixed(std::string_view _text) { return fmt::format("{}: {}", SuperAwesomeWrapper::DISPLAY_NAME, _text); }

void DebugLog(std::string_view _text) { SDKDebug::Log(SERVICE, Prefixed(_text)); }

std::string_view NameOf(KidsSafeFormat _format) { return _format == Video ? "Video" : "Interstitial"; }

std::string TypeOf(KidsSafeFormat _format) { return _format == Video ? AdData::TYPE_VIDEO : AdData::TYPE_INTERSTITIAL; }

std::optional<KidsSafeFormat> FormatOf(const AdData& _ad) {
  for (const KidsSafeFormat format : {Interstitial, Video}) {
    if (_ad.type == TypeOf(format)) return format;
  }
  return std::nullopt;
}

// Never empty: a part that is no number, the empty key included, is placement 0.
std::vector<int> PlacementsOf(const AdData& _ad) {
  // Players over the age limit get the placements of key_no_comp, all others those of key. A list
  // of "12;x;30" gives 12, 0 and 30.
  const std::string& key = PrivacySettings::age_over_kids_protection_limit() ? _ad.key_no_comp : _ad.key;
  std::vector<int> ids;
  for (const std::string& part : platform::Split(key, ";")) ids.push_back(platform::ParseInt(part).value_or(0));
  return ids;
}

int SelectKeyForLoad(const AdData& _ad) {
  const std::vector<int> ids = PlacementsOf(_ad);
  return ids[engine::ServiceRandom::Range(0, static_cast<int>(ids.size()))];
}

}  // namespace

void SuperAwesomeWrapper::SetData(const AppConfigAdNetwork& _data) {
  AdService::SetData(_data);
  app_key = AppKeyOf(_data);
}

void SuperAwesomeWrapper::Init() {
  SDKDebug::InitDebugService(SERVICE);
  DebugLog("Init");
  // The app key only decides whether the service starts and is not passed to the plugin. Without
  // it network stays null, and loads and shows answer false.
  if (!app_key.empty()) network = Plugin<KidsSafePlugin>::Get();
  if (!network) return;

  network->Init(true);
  for (const KidsSafeFormat format : {Interstitial, Video}) {
    network->UseProductionConfiguration(format);
    network->DisableTestMode(format);
    network->SetCallback(format, {this, std::bind_front(&SuperAwesomeWrapper::OnAdEvent, this, format)});
  }
  if (AppConfig::SettingsOrDefaults().super_awesome_skipable_ads) {
    network->EnableCloseButtonWithWarning();
  } else {
    network->DisableCloseButton();
  }
  state = STATE_ENABLED;
}

bool SuperAwesomeWrapper::LoadAd(const std::shared_ptr<AdData>& _ad,
                                 const std::optional<AdPreferences>& /*_preferences*/) {
  const std::optional<KidsSafeFormat> format = FormatOf(*_ad);
  // Only an empty unit may load, so a second call during a load or with an ad in hand changes
  // nothing.
  if (!network || !format || _ad->state != AdData::STATE_EMPTY) return false;
  try {
    const int id = SelectKeyForLoad(*_ad);
    DebugLog(fmt::format("Load {} ad with key: {}", NameOf(*format), id));
    // The lambda holds the local format and id by reference, so StartLoading must run it before it
    // returns.
    StartLoading(*_ad, [&] { network->Load(*format, id); });
    return true;
  } catch (const std::exception& _error) {
    engine::Log::Info(Prefixed(fmt::format("LoadAd exception: {}", _error.what())));
    return false;
  }
}

int SuperAwesomeWrapper::SelectKeyForShow(const AdData& _ad, KidsSafeFormat _format) const {
  // With "12;30" and an ad at 30 alone, the answer is 30. When no placement has an ad it is 0,
  // which ShowAd checks once more before it gives up.
  for (const int id : PlacementsOf(_ad)) {
    if (network->HasAdAvailable(_format, id)) return id;
  }
  return 0;
}

bool SuperAwesomeWrapper::ShowAd(const std::shared_ptr<AdData>& _ad) {
  AdService::ShowAd(_ad);
  const std::optional<KidsSafeFormat> format = FormatOf(*_ad);
  if (!network || !format) return false;
  try {
    const int id = SelectKeyForShow(*_ad, *format);
    // The ad may have gone since it was loaded. Marking the unit empty lets LoadAd take it again.
    if (!network->HasAdAvailable(*format, id)) {
      _ad->SetEmpty();
      return false;
    }
    DebugLog(fmt::format("Show {} ad with key: {}", NameOf(*format), id));
    StartShowing([&] { network->Play(*format, id); });
    return true;
  } catch (const std::exception& _error) {
    engine::Log::Info(Prefixed(fmt::format("ShowAd exception: {}", _error.what())));
    return false;
  }
}

void SuperAwesomeWrapper::OnAdEvent(KidsSafeFormat _format, int _placementId, KidsSafeEvent _event) {
  // These three count just while an ad is being shown. A stray one would otherwise complete a show
  // that is not running.
  if (state != STATE_SHOWING_AD && (_event == FailedToShow || _event == Ended || _event == Closed)) return;
  DebugLog(fmt::format("Event {} ad {} with placement id: {}", NameOf(_format),
                       EVENT_WORDS[static_cast<size_t>(_event)], _placementId));
  const std::string type = TypeOf(_format);
  switch (_event) {
    case Loaded:
      return OnLoaded(_format, _placementId);
    case Empty:
    case FailedToLoad:
      SetAdEmpty(std::nullopt, type);
      return ReportLoad(_placementId, _event == Empty ? "nofill" : "failedToLoad");
    case AlreadyLoaded:
      return SetAdLoaded(std::nullopt, type);
    case Shown:
      return OnShown(_format);
    case FailedToShow:
      return AdCompleted(false);
    case Clicked:
      return TrackEvent(EVENT_CLICK, location_showing, type);
    // A video is watched once it has ended, so one that is closed early reaches Closed with
    // completed still false. An interstitial already counted as watched in OnShown.
    case Ended:
      if (_format == Video) completed = true;
      return;
    case Closed:
      AdCompleted(completed);
      TrackEvent(EVENT_FINISHED, location_showing, type);
      return SetAdEmpty(std::nullopt, type);
  }
}

// For analytics and attribution an interstitial's impression counts when it loads, and for telemetry when it shows.
void SuperAwesomeWrapper::OnLoaded(KidsSafeFormat _format, int _placementId) {
  const std::string type = TypeOf(_format);
  SetAdLoaded(std::nullopt, type);
  TrackEvent(EVENT_LOADED, location_showing, type);
  if (_format == Interstitial) {
    AnalyticsHelper::TrackAdImpressions(title, EVENT_SHOW, location_showing.get(), type,
                                        EstimateImpression(*this, DISPLAY_NAME, type),
                                        AnalyticsHelper::firebase | AnalyticsHelper::singular);
  }
  ReportLoad(_placementId, std::nullopt);
}

void SuperAwesomeWrapper::OnShown(KidsSafeFormat _format) {
  const std::string type = TypeOf(_format);
  const std::optional<ImpressionData> impression = EstimateImpression(*this, DISPLAY_NAME, type);
  AdStarted();
  // For a video this also clears the flag that the previous ad left behind.
  completed = _format == Interstitial;
  TrackEvent(EVENT_SHOW, location_showing, type, impression, _format == Video);
  if (_format == Interstitial) {
    AnalyticsHelper::TrackAdImpressions(title, EVENT_SHOW, location_showing.get(), type, impression,
                                        AnalyticsHelper::quortrace);
  }
}

void SuperAwesomeWrapper::ReportLoad(int _placementId, const std::optional<std::string>& _failReason) const {
  // The callback names a placement and no unit, so the unit is found through its key. If several
  // units share the placement, the first one is reported; if none has it, there is no report.
  const auto unit = std::ranges::find_if(
      ads, [&](const auto& _ad) { return std::ranges::count(PlacementsOf(*_ad), _placementId) > 0; });
  if (unit != ads.end()) TrackQuortraceAdLoadEvent(*this, unit->get(), _failReason);
}

}  // namespace sdk
