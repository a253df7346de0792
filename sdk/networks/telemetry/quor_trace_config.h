#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/networks/telemetry/quor_trace_event.h"

// The telemetry service's configuration document. Described fields are named as its keys.
namespace sdk {

struct KeyValue {
  std::string k;
  std::string v;
};
BOOST_DESCRIBE_STRUCT(KeyValue, (), (k, v))

// The rules for the events of one name, and how much of their allowance this process has used.
struct EventConfig {
  // These read `pr`. A value that is missing or unreadable gives the default.
  std::string GetString(std::string_view _key, const std::string& _default = {}) const;
  int GetInt(std::string_view _key, int _default) const;
  float GetFloat(std::string_view _key, float _default) const;
  bool GetBool(std::string_view _key) const;

  // Success, or why an installation with that sampling draw may not send the event now.
  SendResult CanSend(double _percentage);
  bool CheckPercentage(double _percentage) const { return _percentage <= p; }
  bool CheckEventTrackCount();
  void SetThrottlingParameters(double _window, int _threshold);
  // Counts an admitted event, which may ban its name for the rest of the process. `_now` is the service's real time.
  void UpdateStats(const QuorTraceEvent& _event, float _now);

  std::string ev;   // The event's name.
  bool en = false;  // Enabled.
  int mts = 0;      // Most sends in a process; negative is no limit.
  int mp = 0;       // Most parameters; negative is no limit.
  double p = 0;     // The share of installations that send it.
  std::vector<KeyValue> pr;

  // -1 until it is first needed.
  int leftEvents = -1;
  bool eventThrottlingEnabled = false;
  bool eventThrottlingReached = false;
  double eventThrottlingWindow = 0;
  int eventThrottlingThreshold = 0;
  // The stamps of the admitted events within the window.
  std::deque<float> lastEvents;

 private:
  void UpdateThrottling(const QuorTraceEvent& _event, float _now);
};
BOOST_DESCRIBE_STRUCT(EventConfig, (), (ev, en, mts, mp, p, pr))

// What the telemetry service answers about this app: where records go, which events it admits, and the context that
// every record carries.
struct QuorTraceConfig {
  bool IsValid() const { return defaultEvents && !trackingEndpoint.empty(); }
  // The first of that name, built-in events before the game's; null when there is none.
  EventConfig* FindEvent(std::string_view _name);
  // Hands the throttling parameters, if switched on, to every event.
  void UpdateEventThrottling();

  std::optional<std::string> country;
  std::string trackingEndpoint;
  bool defaultEventsEnabled = false;
  bool customEventsEnabled = false;
  double maxSessionLength = 0;  // Seconds.
  std::string value_schema;     // Already escaped for a JSON string.
  int platformId = 0;
  int64_t timestamp = 0;  // The server's time when it answered, in Unix milliseconds.
  bool eventThrottlingEnabled = false;
  int eventThrottlingWindow = 0;  // Seconds.
  int eventThrottlingThreshold = 0;
  std::optional<std::vector<EventConfig>> defaultEvents;
  std::vector<EventConfig> customEvents;
};
BOOST_DESCRIBE_STRUCT(QuorTraceConfig, (),
                      (country, trackingEndpoint, defaultEventsEnabled, customEventsEnabled, maxSessionLength,
                       value_schema, platformId, timestamp, eventThrottlingEnabled, eventThrottlingWindow,
                       eventThrottlingThreshold, defaultEvents, customEvents))

}  // namespace sdk
