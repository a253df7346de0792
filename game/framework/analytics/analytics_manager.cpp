/*
 * Takes event requests from the trackers, rounds their values and either sends them to the SDK at
 * once or queues them until the configuration has loaded. When the load is detected, the listener
 * is removed, the flag is set and the queue is sent in the order it was filled. Page views bypass
 * both the flag and the queue.
 */
#include "game/framework/analytics/analytics_manager.h"

#include "game/framework/shell/app_config_state_detector.h"
#include "platform/text/numbers.h"
#include "sdk/core/analytics/quor_trace.h"

namespace Prototypes {

std::optional<AnalyticsEventsStorage::EventData> AnalyticsEventsStorage::TryGetStoredEvent() {
  if (storedEvents.empty()) return std::nullopt;
  EventData oldest = std::move(storedEvents.front());
  storedEvents.pop_front();
  return oldest;
}

const TrackersHolder& AnalyticsManager::GetTrackersHolder() {
  static const TrackersHolder trackersHolder;
  return trackersHolder;
}

void AnalyticsManager::OnCreate() {
  Singleton::OnCreate();
  if (!IsInstance()) return;
  // With the configuration already loaded only the flag is set; the queue is emptied on the
  // listener's path alone.
  if (AppConfigStateDetector::IsConfigLoaded()) return ConfigLoaded();
  AppConfigStateDetector::AddOnConfigLoadedListener({this, &AnalyticsManager::OnConfigLoadDetected});
}

void AnalyticsManager::TrackPageView(const std::string& _label, std::optional<int> _timeSpent) {
  Logger::LogAnalytics("Track page view:", "", "", _label);
  sdk::QuorTrace::TrackPageView(_label, _timeSpent);
}

void AnalyticsManager::TrackEventRequest(EventData _event) {
  // Rounded before the split, so that a stored event needs no rounding when it is sent later.
  _event.Value = TryApproximateValue(_event.Value);
  if (isConfigLoaded) return TrackEvent(_event);
  trackEventsStorage.StoreEvent(std::move(_event));
}

std::optional<double> AnalyticsManager::TryApproximateValue(std::optional<double> _value) {
  if (!_value) return std::nullopt;
  // Cutting to 15 digits removes the binary error that would otherwise decide a tie.
  const double unit = std::pow(10, DECIMAL_PLACES_IN_VALUE);
  // For 1.015 the product is 101.49999999999999, which would round down to 101. Written with 15
  // digits it is 101.5, a tie that goes to the even 102, so the result is 1.02. Text that does not
  // parse leaves the value as it came.
  const std::optional<double> scaled = platform::ParseDouble(fmt::format("{:.15g}", *_value * unit));
  return scaled ? platform::RoundHalfEven(*scaled) / unit : _value;
}

void AnalyticsManager::TrackEvent(const EventData& _event) {
  Logger::LogAnalytics("Track event request: " + _event.EventName, _event.Category, _event.Action, _event.Label,
                       _event.Value, DEFAULT_ANALYTICS_RESULT_VALUE);
  // Captures a copy of the event, because a stored one lives only for its pass of the sending loop
  // and the result may come later.
  const auto onSent = [_event](int _result) {
    Logger::LogAnalytics(_event.EventName, _event.Category, _event.Action, _event.Label, _event.Value, _result);
    _event.OnCompleted(_result);
  };
  sdk::QuorTrace::TrackEvent(_event.EventName, _event.Category, _event.Action, _event.Label, _event.Value,
                             {this, onSent});
}

void AnalyticsManager::TrackAllStoredEvents() {
  if (!trackEventsStorage.ContainsEvents()) return;
  Logger::LogAnalytics(
      fmt::format("Stored events tracking started, events amount {}", trackEventsStorage.GetEventsAmount()));
  while (const std::optional<EventData> event = trackEventsStorage.TryGetStoredEvent()) TrackEvent(*event);
}

void AnalyticsManager::ConfigLoaded() {
  isConfigLoaded = true;
  Logger::LogAnalytics("Config load detected");
}

void AnalyticsManager::OnConfigLoadDetected() {
  AppConfigStateDetector::RemoveOnConfigLoadedListener(this);
  // The flag goes up before the queue is emptied, so a request made during the sending goes
  // straight out and does not join the queue.
  ConfigLoaded();
  TrackAllStoredEvents();
}

}  // namespace Prototypes
