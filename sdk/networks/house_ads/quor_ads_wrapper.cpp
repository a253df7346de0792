/*
 * Runs the house-ad network as one of the SDK's ad services. Init connects the facade, applies the
 * settings, starts the engine and subscribes to each format's events. LoadAd and ShowAd then send
 * commands, while the results arrive later through OnAdEvent and OnAdError, which update the
 * shared ad states, the current show and the tracking. The completed flag carries the reward
 * decision from the opening of an ad to its close.
 */
#include "sdk/networks/house_ads/quor_ads_wrapper.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "platform/text/strings.h"
#include "sdk/core/ads/ad_services.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/runtime/console_port.h"
#include "sdk/core/runtime/sdk_debug.h"
#include "sdk/core/runtime/waits.h"
#include "sdk/core/store/saved_data.h"
#include "sdk/networks/house_ads/quor_ads.h"
#include "sdk/networks/network_reports.h"

namespace sdk {
namespace {

constexpr auto SERVICE = SDKDebug::ServiceName::QuorAds;
// As an ad platform, and on its console tab.
constexpr char NAME[] = "QuorAds";
constexpr int CONSOLE_LOOKS = 5;
constexpr double CONSOLE_LOOK_SECONDS = 1;

// The facade methods of one ad type. Panels leave both show entries null, because ShowAd calls
// ShowPanel for them directly.
struct Commands {
  std::string_view type;
  void (QuorAds::*load)();
  void (QuorAds::*show)() = nullptr;
  void (QuorAds::*showCached)() = nullptr;
};
constexpr Commands COMMANDS[] = {
    {AdData::TYPE_INTERSTITIAL, &QuorAds::LoadInterstitial, &QuorAds::ShowInterstitial,
     &QuorAds::ShowCachedInterstitial},
    {AdData::TYPE_INTERSTITIAL_VIDEO, &QuorAds::LoadInterstitialVideo, &QuorAds::ShowInterstitialVideo,
     &QuorAds::ShowCachedInterstitialVideo},
    {AdData::TYPE_VIDEO, &QuorAds::LoadRewardedVideo, &QuorAds::ShowRewardedVideo, &QuorAds::ShowCachedRewardedVideo},
    {AdData::TYPE_PLAYABLE, &QuorAds::LoadPlayable, &QuorAds::ShowPlayable, &QuorAds::ShowCachedPlayable},
    {AdData::TYPE_PANEL, &QuorAds::LoadPanel}};

// Requires a row for the format's type, since the search result is dereferenced without a check.
const Commands& CommandsOf(const HouseAdFormat& _format) {
  return *std::ranges::find(COMMANDS, _format.type, &Commands::type);
}

void DebugLog(std::string_view _text) { SDKDebug::Log(SERVICE, fmt::format("QuorAds: {}", _text)); }

std::string_view WordsOf(const HouseAdFormat& _format, HouseAdOutcome _outcome) {
  // By HouseAdOutcome.
  constexpr std::string_view WORDS[] = {"loaded",  "opened",  "closed", "completed",
                                        "clicked", "no fill", "error",  "cached"};
  // Panels are logged with the words of their own event names, "show" and "click".
  if (_format.IsPanel() && _outcome == HouseAdOutcome::Opened) return "show";
  if (_format.IsPanel() && _outcome == HouseAdOutcome::Clicked) return "click";
  return WORDS[static_cast<size_t>(_outcome)];
}

void ApplySettings(QuorAds& _facade) {
  AppConfigHouseAdSettings settings = AppConfig::SettingsOrDefaults();
  // Test mode can only switch debugging on; a configured true stays true outside it.
  settings.quor_ads_debug_enabled |= SDKDebug::IsServiceInTestMode(SERVICE);
#define X(Operation, method, Type, key) _facade.Operation(settings.key);
  HOUSE_AD_SETTINGS(X)
#undef X
}

}  // namespace

// Subscribes at construction rather than in Init, so native messages sent while the engine starts
// are logged too.
QuorAdsWrapper::QuorAdsWrapper() : AdService(SERVICE_QUORADS) {
  QuorAds::On(QuorAdsEvent::LOGGED_MESSAGE).Add(this, [](const QuorAdsEvent& _event) {
    SDKDebug::Log(SERVICE, fmt::format("QuorAds (native): {}", _event.data));
  });
}

// The shared facade must already exist. If no plug-in is found, InitNativeBridge throws and the
// later steps, including the change to STATE_ENABLED, do not run.
void QuorAdsWrapper::Init() {
  SDKDebug::InitDebugService(SERVICE);
  QuorAds& facade = *QuorAds::instance;
  facade.InitNativeBridge();
  ApplySettings(facade);
  facade.initSharedData(shared_data_name);
  facade.Init();

  for (const HouseAdFormat& format : HouseAdFormat::All()) {
    for (const HouseAdOutcome outcome : format.outcomes) {
      // The format is captured by reference, so the list of formats must outlive the subscription.
      // Errors take a separate path because only they need the message text.
      QuorAds::On(*format.EventOf(outcome)).Add(this, [this, &format, outcome](const QuorAdsEvent& _event) {
        outcome == HouseAdOutcome::Error ? OnAdError(format, _event.data) : OnAdEvent(format, outcome);
      });
    }
  }
  QuorAds::On(QuorAdsEvent::CONVERSION_MODEL_UPDATE).Add(this, &QuorAdsWrapper::OnConversionModelUpdated);

  if (SavedData::first_run()) facade.TrackInstall();
  DebugLog("Initialization sucessful");
  AddDebugConsoleTab(CONSOLE_LOOKS);
  state = STATE_ENABLED;
}

// True means that a load was requested, not that an ad is ready. Only an empty ad is accepted, and
// an exception is logged and turned into false.
bool QuorAdsWrapper::LoadAd(const std::shared_ptr<AdData>& _ad, const std::optional<AdPreferences>& /*_preferences*/) {
  if (_ad->state != AdData::STATE_EMPTY) return false;
  // Remembered so that later load, no-fill and error events, which carry only a format, can be
  // reported with the ad that was asked for.
  lastAdData[_ad->type] = _ad;
  const HouseAdFormat* format = HouseAdFormat::Find(_ad->type);
  if (!format) return false;
  try {
    DebugLog(fmt::format("Load {} ad", format->words));
    StartLoading(*_ad, [&] { std::invoke(CommandsOf(*format).load, *QuorAds::instance); });
    return true;
  } catch (const std::exception& _error) {
    engine::Log::Info(fmt::format("QuorAds LoadAd exception: {}", _error.what()));
    return false;
  }
}

void QuorAdsWrapper::HidePanelAd(bool _showAnimation) {
  DebugLog("Hide panel ad");
  if (QuorAds::instance) QuorAds::instance->HidePanel(_showAnimation);
}

bool QuorAdsWrapper::ShowAd(const std::shared_ptr<AdData>& _ad) {
  // Decided before the state is changed below. A loaded ad takes the normal show even if a cached
  // copy exists; the cached one is used only when nothing is loaded.
  const bool fromCache = _ad->state != AdData::STATE_LOADED && _ad->is_ad_cached;
  AdService::ShowAd(_ad);
  const HouseAdFormat* format = HouseAdFormat::Find(_ad->type);
  if (!format) return false;
  try {
    DebugLog(fmt::format("Show {} ad", format->words));
    if (format->IsPanel()) {
      QuorAds::instance->ShowPanel(true);
      // False here does not mean failure: a panel does not go through StartShowing and does not
      // count as a running show.
      return false;
    }
    // A normal show uses up the loaded ad. An interstitial empties only itself, while other
    // formats empty each ad that shares with them. A cached show leaves the states alone.
    if (!fromCache) _ad->type == AdData::TYPE_INTERSTITIAL ? _ad->SetEmpty() : MarkShared(*format, &AdData::SetEmpty);
    const Commands& commands = CommandsOf(*format);
    StartShowing([&] { std::invoke(fromCache ? commands.showCached : commands.show, *QuorAds::instance); });
    return true;
  } catch (const std::exception& _error) {
    engine::Log::Info(fmt::format("QuorAds ShowAd exception: {}", _error.what()));
    return false;
  }
}

// Applies one state change to each ad of this service that the format shares with, since an event
// names a format and not a single ad.
void QuorAdsWrapper::MarkShared(const HouseAdFormat& _format, void (AdData::*_change)()) {
  for (const std::shared_ptr<AdData>& ad : ads) {
    if (_format.SharesAdsWith(ad->type)) std::invoke(_change, ad);
  }
}

void QuorAdsWrapper::OnAdEvent(const HouseAdFormat& _format, HouseAdOutcome _outcome) {
  DebugLog(fmt::format("Event {} ad {}", _format.words, WordsOf(_format, _outcome)));
  const std::string type = _format.type;
  switch (_outcome) {
    case HouseAdOutcome::Loaded:
      MarkShared(_format, &AdData::SetLoaded);
      TrackEvent(EVENT_LOADED, location_showing, type);
      return TrackQuortraceAdLoadEvent(*this, lastAdData[type].get());
    case HouseAdOutcome::Opened:
      if (!_format.IsPanel()) {
        AdStarted();
        // An interstitial has no completed event, so it counts as completed from the start. Others
        // begin at false: a rewarded video closed early ends with AdCompleted(false), while one
        // whose Completed event comes before Closed ends with true.
        completed = type == AdData::TYPE_INTERSTITIAL;
      }
      return TrackEvent(EVENT_SHOW, location_showing, type, EstimateImpression(*this, NAME, type));
    case HouseAdOutcome::Closed:
      AdCompleted(completed);
      return TrackEvent(EVENT_FINISHED, location_showing, type);
    case HouseAdOutcome::Completed:
      completed = true;
      return;
    case HouseAdOutcome::Clicked:
      return TrackEvent(EVENT_CLICK, location_showing, type);
    case HouseAdOutcome::NoFill:
      SetAdEmpty(std::nullopt, type);
      return TrackQuortraceAdLoadEvent(*this, lastAdData[type].get(), "nofill");
    case HouseAdOutcome::Cached:
      return MarkShared(_format, &AdData::SetCached);
    // Init sends errors to OnAdError, so nothing is left to do here.
    case HouseAdOutcome::Error:
      return;
  }
}

void QuorAdsWrapper::OnAdError(const HouseAdFormat& _format, const std::string& _message) {
  const AdData* ad = lastAdData[_format.type].get();
  // A panel error is only logged and tracked, as no show has to be ended.
  if (_format.IsPanel()) {
    DebugLog("Event panel ad error");
    return TrackQuortraceAdLoadEvent(*this, ad, "error");
  }
  DebugLog(fmt::format("Event {} ad error with message: {}", _format.words, _message));
  // Loads fail through the same event, and one in the background must not end another ad's show or undo its reward.
  const bool isOnScreen = state == STATE_SHOWING_AD && _format.SharesAdsWith(ad_showing->type);
  // A message containing TIMEOUT_ERROR does not end the show, even for the format on screen, but
  // it is still tracked below.
  if (isOnScreen && !platform::Contains(_message, "TIMEOUT_ERROR")) AdCompleted(false);
  TrackQuortraceAdLoadEvent(*this, ad, _message);
}

void QuorAdsWrapper::OnConversionModelUpdated() {
  DebugLog("Conversion model updated");
  // Without listeners the model is not fetched, which saves a plug-in call and the JSON parsing.
  if (ConversionModelUpdatedEvent.HasListeners())
    ConversionModelUpdatedEvent.Raise(QuorAds::instance->GetConversionModel());
}

// Looks again while the console has not supplied its AddTab hook. Starting from 5, it looks at
// once and then about 1, 2, 3 and 4 seconds later, and gives up when the count reaches 0.
void QuorAdsWrapper::AddDebugConsoleTab(int _attempts) {
  if (_attempts <= 0) return;
  if (!ConsolePort::AddTab)
    return WhenDone(RealTimeDelay(CONSOLE_LOOK_SECONDS), [_attempts] { AddDebugConsoleTab(_attempts - 1); });
  if (const engine::Ref<engine::Object> page = ConsolePort::TryLoadPage(CONSOLE_PAGE)) {
    // Any earlier tab of this name goes first, so a repeated Init does not leave two.
    ConsolePort::RemoveTab(NAME);
    ConsolePort::AddTab(NAME, page);
  }
}

}  // namespace sdk
