/*
 * Connects a mediation SDK to the common ad service, from the privacy flags through loading and
 * showing to tracking and the end of a show. Init hands over metadata, consent and segment before
 * it starts the SDK, and then listens to its events. OnAdEvent marks units by type, and the load
 * reports use the unit last remembered for that type. A full-screen show is tracked when its
 * impression data arrives, or without data after a short wait. An interstitial is finished as it
 * closes, but a video is finished in Update, because its reward may come late.
 */
#include "sdk/networks/mediation/iron_source_wrapper.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "platform/text/numbers.h"
#include "platform/text/secrets.h"
#include "sdk/core/ads/ad_services.h"
#include "sdk/core/runtime/plugin.h"
#include "sdk/core/runtime/sdk_debug.h"
#include "sdk/core/runtime/waits.h"
#include "sdk/core/store/saved_data.h"
#include "sdk/networks/network_reports.h"

namespace sdk {
namespace {

using enum MediationEvent;

constexpr auto SERVICE = SDKDebug::ServiceName::IronSourceMediation;
constexpr double IMPRESSION_WAIT_SECONDS = 1;
constexpr auto& INTERSTITIAL = AdData::TYPE_INTERSTITIAL;
constexpr auto& VIDEO = AdData::TYPE_VIDEO;
constexpr auto& BANNER = AdData::TYPE_BANNER;

constexpr std::pair<MediationEvent, std::string_view> EVENT_TEXTS[] = {
    {InterstitialReady, "Event interstitial ad loaded"},
    {InterstitialLoadFailed, "Event failed to load interstitial ad "},
    {InterstitialOpened, "Event interstitial ad opened"},
    {InterstitialShowSucceeded, "Event interstitial ad shown successfully"},
    {InterstitialShowFailed, "Event failed to show interstitial ad"},
    {InterstitialClicked, "Event interstitial ad clicked"},
    {InterstitialClosed, "Event interstitial ad closed"},
    {RewardedReady, "Event video ad loaded"},
    {RewardedAvailable, "Event video ad loaded"},
    {RewardedUnavailable, "Event video ad unavailable"},
    {RewardedLoadFailed, "Event video ad failed loading\nReason: "},
    {RewardedOpened, "Event video ad opened"},
    {RewardedClicked, "Event video ad clicked"},
    {RewardedGranted, "Event video ad gave reward"},
    {RewardedShowFailed, "Event failed to show video ad"},
    {RewardedClosed, "Event video ad closed"},
    {BannerLoaded, "Event banner ad loaded"},
    {BannerLoadFailed, "Event failed to load banner ad"},
    {BannerClicked, "Event banner ad clicked"},
    {BannerShown, "Event banner ad shown"},
    {BannerClosed, "Event banner ad closed"},
    {BannerLeftApplication, "Event banner ad left application"}};

void DebugLog(std::string_view _text) {
  SDKDebug::Log(SERVICE, fmt::format("{} Mediation: {}", IronSourceWrapper::DISPLAY_NAME, _text));
}

// Only a failed video load adds the SDK's description to the log. For the load reports the error
// code is used instead, through LoadFailure.
void LogEvent(MediationEvent _event, const MediationError& _error) {
  for (const auto& [event, text] : EVENT_TEXTS) {
    if (event == _event) DebugLog(std::string(text) + (_event == RewardedLoadFailed ? _error.description : ""));
  }
}

MediationSegment DescribePlayer() {
  // The session test is "less than 4", so a third session still gives "1" and a fourth gives "0".
  return {.userCreationDate = static_cast<int64_t>(SavedData::first_launch_timestamp()),
          .customs = {{"newUser", SavedData::first_run() ? "1" : "0"},
                      {"under3SessionsUser", SavedData::session_num() < 4 ? "1" : "0"}}};
}

std::string LoadFailure(const MediationError& _error) { return fmt::format("failedToLoad_code_{}", _error.code); }

}  // namespace

void IronSourceWrapper::SetData(const AppConfigAdNetwork& _data) {
  AdService::SetData(_data);
  APP_KEY = AppKeyOf(_data);
}

void IronSourceWrapper::OnApplicationPause(bool _paused) {
  if (mediation) mediation->SetPaused(_paused);
}

void IronSourceWrapper::Init() {
  SDKDebug::InitDebugService(SERVICE);
  // Without a key mediation stays null, and loading, showing, hiding and pausing then do nothing
  // in the SDK.
  if (!APP_KEY.empty()) mediation = Plugin<MediationPlugin>::Get();
  if (!mediation) return;

  if (SDKDebug::IsServiceInTestMode(SERVICE)) {
    mediation->SetMetaData("is_test_suite", "enable");
    // Added before Init, so that the completion cannot be missed.
    mediation->OnInitializationCompleted.Add(this, [this] { mediation->LaunchTestSuite(); });
  }
  SetPrivacy();
  mediation->OnSegmentReceived.Add(
      this, [](const std::string& _name) { DebugLog(fmt::format("user's segment is '{}'", _name)); });
  mediation->SetSegment(DescribePlayer());

  mediation->Init(APP_KEY);
  // Listening after Init loses nothing, as events come on a later frame than the call that causes
  // them.
  mediation->OnAdEvent.Add(this, &IronSourceWrapper::OnAdEvent);
  mediation->OnImpressionDataReady.Add(this, &IronSourceWrapper::OnImpressionDataReady);
  mediation->ValidateIntegration();
  DebugLog("Initialized with app key: " + platform::MaskSecret(APP_KEY));
  state = STATE_ENABLED;
}

void IronSourceWrapper::SetPrivacy() {
  const bool isChild = !PrivacySettings::age_over_kids_protection_limit();
  // A child never counts as having consented, whatever the stored answer says: consent is then
  // false and the device id opt-out below is true.
  const bool hasConsent = !isChild && PrivacySettings::consent_to_collect_data();
  const auto setFlag = [&](const char* _key, bool _value) { mediation->SetMetaData(_key, _value ? "true" : "false"); };

  mediation->SetConsent(hasConsent);
  // Set for every player, whatever the age or the answer.
  setFlag("do_not_sell", true);
  setFlag("is_child_directed", isChild);
  setFlag("is_deviceid_optout", !hasConsent);
  // Each mediated network has its own word for the same thing.
  for (const char* key : {"network_a_family_certified", "network_a_child_directed", "network_a_under_age_of_consent"})
    setFlag(key, isChild);
  // Other players get no rating entry at all, rather than a wider one.
  if (isChild) mediation->SetMetaData("network_a_max_content_rating", "MAX_AD_CONTENT_RATING_G");
  for (const char* key : {"network_b_coppa", "network_c_coppa", "network_d_age_restricted", "network_e_mixed_audience"})
    setFlag(key, isChild);
}

bool IronSourceWrapper::HasAd(std::string_view _type) const {
  // There is no null check here: LoadAd and ShowAd have made it before they get this far, and the
  // other calls come from SDK events. Any type but video is asked about as an interstitial, so a
  // banner must not be passed.
  return _type == VIDEO ? mediation->IsRewardedVideoAvailable() : mediation->IsInterstitialReady();
}

bool IronSourceWrapper::LoadAd(const std::shared_ptr<AdData>& _ad, const std::optional<AdPreferences>& _preferences) {
  if (!mediation || _ad->state != AdData::STATE_EMPTY) return false;
  try {
    if (_ad->type == INTERSTITIAL || _ad->type == VIDEO) return LoadFullScreen(_ad);
    // A banner without preferences or with an unknown size falls through and is marked as failed,
    // as is a unit of any other type. An exception skips that mark and is just logged.
    if (_ad->type == BANNER && _preferences && LoadBanner(*_ad, *_preferences)) return true;
    _ad->SetFailedToLoad();
  } catch (const std::exception& _error) {
    engine::Log::Info(fmt::format("{} LoadAd exception: {}", DISPLAY_NAME, _error.what()));
  }
  return false;
}

bool IronSourceWrapper::LoadFullScreen(const std::shared_ptr<AdData>& _ad) {
  // The SDK may already hold an ad of this type. The unit is then loaded at once, with no request,
  // no loaded event and no load report.
  if (HasAd(_ad->type)) {
    _ad->SetLoaded();
    return true;
  }
  // Events do not say which unit they belong to, so the unit is kept here for the load report that
  // OnAdEvent sends.
  const bool isVideo = _ad->type == VIDEO;
  (isVideo ? lastRewardedLoad : lastInterstitialLoad) = _ad;
  DebugLog(fmt::format("Load {} ad", _ad->type));
  StartLoading(*_ad, [&] { isVideo ? mediation->LoadRewardedVideo() : mediation->LoadInterstitial(); });
  return true;
}

bool IronSourceWrapper::LoadBanner(AdData& _ad, const AdPreferences& _preferences) {
  using Size = MediationPlugin::BannerSize;
  using Position = MediationPlugin::BannerPosition;
  // By AdPreferences::BannerSize.
  constexpr Size SIZES[] = {Size::Standard, Size::Large, Size::Smart};

  DebugLog("Load banner ad");
  const auto size = static_cast<size_t>(_preferences.banner_size);
  // The table has three entries, so 0 to 2 are valid and 3 is refused before any loading starts.
  if (size >= std::size(SIZES)) return false;
  const bool isAtTop = _preferences.banner_position == AdPreferences::BannerPosition::TOP;
  StartLoading(_ad, [&] {
    mediation->LoadBanner(SIZES[size], isAtTop ? Position::Top : Position::Bottom);
    // A loaded banner would appear by itself. Hiding it straight away keeps it off the screen
    // until ShowAd displays it.
    mediation->HideBanner();
  });
  return true;
}

void IronSourceWrapper::HideBannerAd() {
  DebugLog("Hide banner ad");
  if (mediation) mediation->HideBanner();
}

bool IronSourceWrapper::ShowAd(const std::shared_ptr<AdData>& _ad) {
  if (!mediation) return false;
  AdService::ShowAd(_ad);
  // Or this ad's click and end would be credited to the last one's source.
  current_impression_data.reset();
  try {
    if (_ad->type == INTERSTITIAL || _ad->type == VIDEO) return ShowFullScreen(*_ad);
    if (_ad->type != BANNER) return false;
    DebugLog("Show banner ad");
    mediation->DisplayBanner();
    return true;
  } catch (const std::exception& _error) {
    engine::Log::Info(fmt::format("{} ShowAd exception: {}", DISPLAY_NAME, _error.what()));
    return false;
  }
}

bool IronSourceWrapper::ShowFullScreen(AdData& _ad) {
  // The SDK can lose an ad that the unit still counts as loaded. Marking the unit empty lets
  // LoadAd request a new one.
  if (!HasAd(_ad.type)) {
    _ad.SetEmpty();
    return false;
  }
  // All three are set before the show starts, because its events rely on them. A completed flag
  // left from the last video would reward this one unwatched, and an old impression flag would
  // suppress the fallback in TrackAdShow.
  last_shown_ad_type = _ad.type;
  impression_success_event_called = false;
  completed = false;
  DebugLog(fmt::format("Show {} ad", _ad.type));
  const std::string placement = location_showing ? location_showing->keyword.getKeyword() : "";
  StartShowing(
      [&] { _ad.type == VIDEO ? mediation->ShowRewardedVideo(placement) : mediation->ShowInterstitial(placement); });
  return true;
}

void IronSourceWrapper::OnAdEvent(MediationEvent _event, const MediationError& _error) {
  LogEvent(_event, _error);
  switch (_event) {
    case InterstitialReady:
      // The unit is marked before the load report is sent, as the report reads success from the
      // unit's state.
      SetAdLoaded(std::nullopt, INTERSTITIAL);
      TrackQuortraceAdLoadEvent(*this, lastInterstitialLoad.get());
      return TrackEvent(EVENT_LOADED, location_showing, INTERSTITIAL);
    case InterstitialLoadFailed:
      SetAdFailedToLoad(std::nullopt, INTERSTITIAL);
      return TrackQuortraceAdLoadEvent(*this, lastInterstitialLoad.get(), LoadFailure(_error));
    case InterstitialOpened:
      return TrackAdShow(INTERSTITIAL);
    // A failed show completes as unwatched and skips FinishShow, so no finished event is tracked
    // for it.
    case InterstitialShowFailed:
      SetAdFailedToLoad(std::nullopt, INTERSTITIAL);
      return AdCompleted(false);
    case InterstitialClicked:
      return TrackEvent(EVENT_CLICK, location_showing, INTERSTITIAL, current_impression_data);
    case InterstitialClosed:
      // An interstitial has nothing to earn, so closing it always counts as completed.
      FinishShow(INTERSTITIAL, true);
      return ForgetIfExpired(VIDEO);

    case RewardedReady:
    case RewardedAvailable:
      SetAdLoaded(std::nullopt, VIDEO);
      TrackEvent(EVENT_LOADED, location_showing, VIDEO);
      return TrackQuortraceAdLoadEvent(*this, lastRewardedLoad.get());
    case RewardedUnavailable:
      return TrackQuortraceAdLoadEvent(*this, lastRewardedLoad.get(), "adUnavailable");
    case RewardedLoadFailed:
      SetAdFailedToLoad(std::nullopt, VIDEO);
      return TrackQuortraceAdLoadEvent(*this, lastRewardedLoad.get(), LoadFailure(_error));
    case RewardedOpened:
      return TrackAdShow(VIDEO);
    case RewardedClicked:
      return TrackEvent(EVENT_CLICK, location_showing, VIDEO, current_impression_data);
    case RewardedGranted:
      completed = true;
      return;
    case RewardedShowFailed:
      SetAdFailedToLoad(std::nullopt, VIDEO);
      return AdCompleted(false);
    // The reward may come before or after this event, so the show is not finished here. Update
    // does that once the reward is in or the wait has run out.
    case RewardedClosed:
      wait_for_reward = true;
      iteration_count = 0;
      return ForgetIfExpired(INTERSTITIAL);

    case BannerLoaded:
      return SetAdLoaded(std::nullopt, BANNER);
    case BannerLoadFailed:
      return SetAdFailedToLoad(std::nullopt, BANNER);
    case BannerClicked:
      return TrackEvent(EVENT_CLICK, location_showing, BANNER, current_impression_data);

    // These are logged above and change nothing else.
    case InterstitialShowSucceeded:
    case BannerShown:
    case BannerClosed:
    case BannerLeftApplication:
      return;
  }
}

void IronSourceWrapper::OnImpressionDataReady(const MediationImpression& _impression) {
  DebugLog(fmt::format("ImpressionSuccessEvent: _impression_data={} from {} at {}, auction {}, revenue {}",
                       _impression.adUnit, _impression.adNetwork, _impression.placement, _impression.auctionId,
                       _impression.revenue ? platform::FormatNumber(*_impression.revenue) : "unknown"));
  // Tells the fallback in TrackAdShow that this show is already tracked. The data is kept as well,
  // so that the later click and finished events carry the same source and value.
  impression_success_event_called = true;
  current_impression_data = {.impression_id = _impression.auctionId,
                             .ad_placement = _impression.placement,
                             .ad_platform = DISPLAY_NAME,
                             .ad_source = _impression.adNetwork,
                             .ad_unit_id = _impression.instanceId,
                             .ad_unit_name = _impression.instanceName,
                             .ad_format = _impression.adUnit,
                             .currency = "USD",
                             .value = _impression.revenue.value_or(0)};
  TrackEvent(EVENT_SHOW, location_showing, last_shown_ad_type, current_impression_data);
}

// The show is tracked when its impression data comes; this is for when none does.
void IronSourceWrapper::TrackAdShow(const std::string& _type) {
  // If the impression data comes 0.4 seconds into the wait, the flag is set and nothing happens
  // here. If none has come when the wait ends, the show is tracked without it.
  const engine::Callback<> giveUp(this, [this, _type] {
    if (impression_success_event_called) return;
    DebugLog("tracking shown ad without additional impression data");
    TrackEvent(EVENT_SHOW, location_showing, _type);
  });
  // The wait starts a frame later, as there may be none until the ad has closed.
  engine::Application::Post([giveUp] { WhenDone(RealTimeDelay(IMPRESSION_WAIT_SECONDS), giveUp); });
}

void IronSourceWrapper::FinishShow(const std::string& _type, bool _completed) {
  AdCompleted(_completed);
  // The impression data is still in place here, as it is cleared only by the next ShowAd.
  TrackEvent(EVENT_FINISHED, location_showing, _type, current_impression_data);
  SetAdEmpty(std::nullopt, _type);
}

// Showing one format can use up the ad that was held for the other.
void IronSourceWrapper::ForgetIfExpired(std::string_view _type) {
  // If a video unit is marked loaded but the SDK no longer has a video after an interstitial, the
  // unit becomes empty and can be loaded again.
  if (GetAdState(std::nullopt, _type) == AdData::STATE_LOADED && !HasAd(_type)) SetAdEmpty(std::nullopt, _type);
}

void IronSourceWrapper::Update() {
  AdService::Update();
  // A granted reward ends the wait at the next update. Otherwise the count is compared before it
  // grows: updates with 0, 1, 2 and 3 return, and the fifth, with 4, finishes the video as
  // unrewarded.
  if (!wait_for_reward || (!completed && iteration_count++ <= WAIT_ITERATION_LIMIT)) return;
  DebugLog(fmt::format("Event video ad gave reward in update: {}", platform::FormatBool(completed)));
  // Cleared before the show is finished, so that one close is handled once.
  wait_for_reward = false;
  iteration_count = 0;
  FinishShow(VIDEO, completed);
}

}  // namespace sdk
