/*
 * Brings the analytics SDK up in steps and lets events through according to the result.
 * OnFirstFrame asks for the dependency check, OnDependenciesChecked starts Initialize if they are
 * available, and Initialize waits for the configuration, settles whether collection is on and
 * replays the queue. The tracking methods build names and parameters and end in LogEvent, which
 * queues, sends or drops by two static flags. Those flags and the queue are shared by all
 * instances.
 */
#include "sdk/core/analytics/firebase_wrapper.h"

#include <span>

#include "engine/core/log.h"
#include "platform/text/enum_names.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/runtime/plugin.h"

namespace sdk {
namespace {

using Analytics = Plugin<AnalyticsPlugin>;

constexpr int MILESTONES[] = {10, 20, 30, 40, 50};
constexpr int FIRST_DAY_MILESTONES[] = {2, 4, 6, 8, 10, 15, 20, 25};

// Text that is not a number counts as 0, which is in neither milestone list.
bool IsAmong(const std::string& _count, std::span<const int> _milestones) {
  return std::ranges::count(_milestones, platform::ParseInt(_count).value_or(0)) > 0;
}

}  // namespace

bool GoogleAnalytics::CanSendEvent() {
  const AppConfigSettings& settings = AppConfig::SettingsOrDefaults();
  if (settings.ga_disabled || settings.ga_disabled_countries.empty()) return false;
  // Both sides are lowered and whole entries compared: a list of "US;de" excludes the country
  // "DE".
  const std::vector<std::string> countries = platform::Split(platform::ToLower(settings.ga_disabled_countries), ";");
  return std::ranges::count(countries, platform::ToLower(AppConfig::info().country)) == 0;
}

void FirebaseWrapper::OnFirstFrame() {
  GetObject().KeepAcrossScenes();
  engine::Log::Info("Initializing Firebase Analytics");
  // Takes the same path as a failed check, so the status is logged and Initialize does not start.
  if (!Analytics::Get()) return OnDependenciesChecked(DependencyStatus::UnavailableMissing);
  Analytics::Get()->CheckAndFixDependencies({this, &FirebaseWrapper::OnDependenciesChecked});
}

void FirebaseWrapper::OnDependenciesChecked(DependencyStatus _status) {
  if (_status == DependencyStatus::Available) {
    StartRoutine(Initialize());
  } else {
    engine::Log::Error("Could not resolve all Firebase dependencies: " + platform::EnumName(_status));
  }
}

engine::Routine FirebaseWrapper::Initialize() {
  while (AppConfig::state() != AppConfig::STATE_LOADED) co_await engine::Wait::RealSeconds(TASK_DELAY_TIME / 1000.0);
  // The routine of another instance may have finished during the wait; the set-up is done once.
  if (firebase_initialized) co_return;
  analytics_enabled = GoogleAnalytics::CanSendEvent();
  Analytics::Get()->SetCollectionEnabled(analytics_enabled);
  engine::Log::Info("Firebase Analytics initialized");
  // Must be set before the replay, or LogEvent would append to waitingEvents while the loop walks
  // it. With collection off the replay drops the events.
  firebase_initialized = true;
  for (const auto& [name, parameters] : waitingEvents) LogEvent(name, parameters);
  waitingEvents.clear();
}

void FirebaseWrapper::LogEvent(const std::string& _name, const AnalyticsParameters& _parameters) {
  if (!firebase_initialized) {
    waitingEvents.emplace_back(_name, _parameters);
  } else if (analytics_enabled) {
    Analytics::Get()->LogEvent(_name, _parameters);
  }
}

void FirebaseWrapper::TrackEvent(const std::string& _category, const std::string& _action, const std::string& _label,
                                 double _value) {
  LogEvent(CUSTOM_EVENT_NAME, {{"category", _category}, {"action", _action}, {"label", _label}, {"value", _value}});
}

void FirebaseWrapper::TrackGenericEvent(const std::string& _name) {
  if (firebase_initialized) LogEvent(_name);
}

void FirebaseWrapper::TrackAdImpressionEvent(const std::string& _adNetwork, const std::string& _adType,
                                             const std::string& _count,
                                             const std::optional<ImpressionData>& _impression) {
  AnalyticsParameters parameters = {{"ad_network", _adNetwork}, {"ad_type", _adType}, {"finished_count", _count}};
  if (_impression) {
    parameters.insert(parameters.end(), {{"ad_platform", _impression->ad_platform},
                                         {"ad_source", _impression->ad_source},
                                         {"ad_unit_name", _impression->ad_unit_name},
                                         {"ad_format", _impression->ad_format},
                                         {"currency", "USD"},
                                         {"revenue", _impression->value}});
  }
  // A count of 20 raises two events, ad_finished and then ad_finished_20; a count of 21 raises
  // only the first.
  LogEvent("ad_finished", parameters);
  TrackAdImpressionMilestoneEvents(_count);
}

void FirebaseWrapper::TrackAdImpressionMilestoneEvents(const std::string& _count) {
  if (IsAmong(_count, MILESTONES)) LogEvent("ad_finished_" + _count);
}

void FirebaseWrapper::TrackAdImpressionDay(const std::string& _day) { LogEvent("ad_impression_day", {{"day", _day}}); }

void FirebaseWrapper::TrackAdFirst24hImpressions(int _daysSinceInstall, const std::string& _count) {
  // On day 0 a count of 10 gives ad_finished_24h_10; from day 1 on nothing is sent.
  if (_daysSinceInstall <= 0 && IsAmong(_count, FIRST_DAY_MILESTONES)) LogEvent("ad_finished_24h_" + _count);
}

}  // namespace sdk
