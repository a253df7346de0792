/*
 * Starts the attribution SDK once the remote configuration is there, and sends it events.
 * AddInitEvent waits for the configuration and hands its keys to Init, which sets `initialized`;
 * the methods that send events check that flag and do nothing while it is false. The component's
 * own part is small: it logs conversion values and times the first-open event.
 */
#include "sdk/networks/analytics/singular_wrapper.h"

#include "engine/engine.h"
#include "platform/system/device.h"
#include "platform/text/numbers.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/runtime/plugin.h"
#include "sdk/core/store/saved_data.h"
#include "sdk/networks/analytics/attribution_plugin.h"

namespace sdk {
namespace {

using Attribution = Plugin<AttributionPlugin>;

// Text that is not a number counts as 0, which is in neither list of milestones, so it matches
// nothing.
bool IsOneOf(const std::string& _count, std::initializer_list<int> _milestones) {
  return std::ranges::count(_milestones, platform::ParseInt(_count).value_or(0)) > 0;
}

}  // namespace

void SingularWrapper::AddInitEvent() {
  // Static, so that the handler can reach its own token without a capture and unsubscribe on its
  // first call.
  static engine::ListenerToken subscription;
  subscription = AppConfig::OnConfigInitialized.Add(engine::Owner::Process(), [] {
    AppConfig::OnConfigInitialized.Remove(subscription);
    const AppConfigSettings& settings = AppConfig::SettingsOrDefaults();
    Init(settings.singular_api_key, settings.singular_api_secret);
  });
}

void SingularWrapper::Init(const std::string& _key, const std::string& _secret) {
  if (initialized) return;
  const engine::Ref<AttributionInstance> instance = AttributionInstance::Get();
  AttributionPlugin* attribution = Attribution::Get();
  if (!instance || !attribution) return engine::Log::Error("The attribution SDK's instance is missing from the scene.");
  // Without both keys tracking is stopped and `initialized` stays false, so later events are
  // dropped.
  if (_key.empty() || _secret.empty()) return attribution->StopAllTracking();

  instance->sessionTimeoutSeconds = SESSION_TIMEOUT;
  // Undoes a stop left from before, such as the one made above for empty keys.
  if (attribution->IsAllTrackingStopped()) attribution->ResumeAllTracking();
  instance->apiKey = _key;
  instance->apiSecret = _secret;
  // Whole gigabytes, at least 1: 3700 MB is about 3.6 and is sent as "4", while 400 MB rounds to 0
  // and is sent as "1".
  const int gigabytes = platform::RoundToInt(platform::Device::TotalMemoryMegabytes() / 1024.0);
  attribution->SetGlobalProperty("ram", std::to_string(std::max(gigabytes, 1)), true);
  // The privacy limits are set before Initialize, so that they are in place when the SDK starts.
  attribution->LimitDataSharing(true);
  attribution->MarkUserUnder13();
  attribution->Initialize(*instance);
  // Must come before AppOpenEvent, since TrackEvent drops events until this is set.
  initialized = true;
  engine::Log::Info("The attribution SDK has started.");
  AppOpenEvent();
}

void SingularWrapper::OnCreate() {
  if (Attribution::Get())
    Attribution::Get()->OnConversionValueUpdated.Add(this, &SingularWrapper::OnConversionValueUpdated);
}

void SingularWrapper::OnConversionValueUpdated(int _value) {
  engine::Log::Info(fmt::format("The conversion value is now {}.", _value));
}

void SingularWrapper::OnUpdate() {
  if (!initialized || first_open_tracked) return;
  // The time is tested before this frame's step is taken off, so the event goes out on the frame
  // after the timer falls below zero. On later runs of the game the timer counts down to no
  // effect.
  if (SavedData::first_run() && first_open_timeout < 0) return FirstAppOpenEvent();
  first_open_timeout -= engine::Time::Step();
}

void SingularWrapper::FirstAppOpenEvent() {
  TrackEvent("first_open");
  // Called before the start, the event is dropped and this stays false, so OnUpdate can still send
  // it.
  first_open_tracked = initialized;
}

void SingularWrapper::TrackEvent(const std::string& _name) {
  // The plug-in is used without a null check because Init sets the flag only after finding it.
  if (initialized) Attribution::Get()->SendEvent(_name, {});
}

void SingularWrapper::TrackAdImpressionEvent(const std::string& _adNetwork, const std::string& _adType,
                                             const std::string& _count) {
  if (!initialized) return;
  Attribution::Get()->SendEvent("ad_finished",
                                {{"ad_network", _adNetwork}, {"ad_type", _adType}, {"finished_count", _count}});
  TrackAdImpressionMilestoneEvents(_count);
}

void SingularWrapper::TrackAdImpressionMilestoneEvents(const std::string& _count) {
  // The count becomes part of the name: "20" sends "ad_finished_20", and "21" sends nothing.
  if (IsOneOf(_count, {10, 20, 30, 40, 50})) TrackEvent("ad_finished_" + _count);
}

void SingularWrapper::TrackAdFirst24hImpressions(int _daysSinceInstall, const std::string& _count) {
  // On day 0, "4" sends "ad_finished_24h_4"; on day 1 the same count sends nothing.
  if (_daysSinceInstall <= 0 && IsOneOf(_count, {2, 4, 6, 8, 10, 15, 20, 25})) TrackEvent("ad_finished_24h_" + _count);
}

}  // namespace sdk
