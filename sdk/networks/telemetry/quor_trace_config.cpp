/*
 * Decides whether an event of a given name may be sent and keeps the tally behind that decision. A
 * caller finds the rules by name, asks CanSend and, once the event is admitted, calls UpdateStats,
 * which lowers the allowance and may ban the name. Both the allowance and the throttling stamps
 * live in the rules, so callers must work on the object that FindEvent points to, not on a copy.
 */
#include "sdk/networks/telemetry/quor_trace_config.h"

#include <fmt/format.h>

#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "sdk/core/runtime/sdk_debug.h"
#include "sdk/core/system/math_utils.h"

namespace sdk {

std::string EventConfig::GetString(std::string_view _key, const std::string& _default) const {
  const auto found = std::ranges::find(pr, _key, &KeyValue::k);
  return found != pr.end() ? found->v : _default;
}

int EventConfig::GetInt(std::string_view _key, int _default) const {
  return platform::ParseInt(GetString(_key)).value_or(_default);
}

float EventConfig::GetFloat(std::string_view _key, float _default) const {
  const std::string text = GetString(_key);
  return text.empty() ? _default : MathUtils::ParseFloat(text, _default);
}

bool EventConfig::GetBool(std::string_view _key) const {
  const std::string text = platform::ToLower(GetString(_key));
  return text == "true" || text == "t" || text == "1";
}

SendResult EventConfig::CanSend(double _percentage) {
  // A ban clears `en` as well, and the extra flag tells it from an event that the configuration
  // switched off.
  if (!en) return eventThrottlingReached ? SendResult::FailedThrottleLimitsReached : SendResult::FailedEventDisabled;
  if (!CheckPercentage(_percentage)) return SendResult::FailedEventPercentage;
  return CheckEventTrackCount() ? SendResult::Success : SendResult::FailedEventTrackLimitsReached;
}

bool EventConfig::CheckEventTrackCount() {
  if (mts < 0) return true;
  // Filled on the first check. With mts 3, three admitted events bring it to 0 and the fourth is
  // refused.
  if (leftEvents < 0) leftEvents = mts;
  return leftEvents > 0;
}

void EventConfig::SetThrottlingParameters(double _window, int _threshold) {
  eventThrottlingEnabled = true;
  eventThrottlingWindow = _window;
  eventThrottlingThreshold = _threshold;
}

void EventConfig::UpdateStats(const QuorTraceEvent& _event, float _now) {
  // Relies on CanSend having filled the allowance.
  if (mts >= 0) --leftEvents;
  if (eventThrottlingEnabled) UpdateThrottling(_event, _now);
}

void EventConfig::UpdateThrottling(const QuorTraceEvent& _event, float _now) {
  lastEvents.push_back(_event.realtimeSinceStartup);
  while (!lastEvents.empty() && lastEvents.front() + eventThrottlingWindow < _now) lastEvents.pop_front();
  // With a threshold of 5, the fifth stamp left in the window brings the ban. That fifth event was
  // already admitted and still goes out.
  if (std::ssize(lastEvents) < eventThrottlingThreshold) return;
  en = false;
  eventThrottlingReached = true;
  SDKDebug::Log(SDKDebug::ServiceName::QuorTrace,
                fmt::format("EventConfig::UpdateThrottling(QuorTraceEvent) - {} is banned for this session!", ev));
}

EventConfig* QuorTraceConfig::FindEvent(std::string_view _name) {
  const auto findIn = [&](std::vector<EventConfig>& _events) {
    const auto found = std::ranges::find(_events, _name, &EventConfig::ev);
    // Points into the vector, so the result lasts only until the vector is resized or replaced.
    return found != _events.end() ? &*found : nullptr;
  };
  EventConfig* builtIn = defaultEvents ? findIn(*defaultEvents) : nullptr;
  return builtIn ? builtIn : findIn(customEvents);
}

void QuorTraceConfig::UpdateEventThrottling() {
  if (!eventThrottlingEnabled) return;
  const auto throttle = [&](EventConfig& _event) {
    _event.SetThrottlingParameters(eventThrottlingWindow, eventThrottlingThreshold);
  };
  if (defaultEvents) std::ranges::for_each(*defaultEvents, throttle);
  std::ranges::for_each(customEvents, throttle);
}

}  // namespace sdk
