// The parameters of each kind of telemetry event.

#include <fmt/format.h>

#include "engine/core/log.h"
#include "platform/text/numbers.h"
#include "platform/text/optional_text.h"
#include "platform/text/utf8.h"
#include "sdk/core/ads/ad_services.h"
#include "sdk/core/store/saved_data.h"
#include "sdk/networks/telemetry/quor_trace_wrapper.h"

namespace sdk {
namespace {

using std::to_string;

// In characters, so the sign and the decimal point count too.
constexpr int VALUE_LENGTH_LIMIT = 12;

// Drops the fraction instead of rounding: 59.9 becomes 59.
std::string WholeSeconds(double _seconds) { return to_string(static_cast<int64_t>(_seconds)); }

// Returns whether the text was too long.
bool Trim(std::string& _text, size_t _limit, const std::string& _eventName, std::string_view _fieldName) {
  // Length and cut are both counted in characters, not bytes, so that a character of several bytes
  // is not split.
  if (platform::Utf8Length(_text) <= _limit) return false;
  engine::Log::Warning(
      fmt::format("QuorTraceWrapper::AddEventParameter - {}, Name '{}' exceeds {} characters. Trimming...", _eventName,
                  _fieldName, _limit));
  _text = platform::Utf8Substring(_text, 0, _limit);
  return true;
}

// Shared so that both panel events carry the same six keys in the same order.
EventParameters ParametersOf(const QuorTraceWrapper::PanelAction& _action) {
  return {{"p", _action.placement}, {"sp", _action.subPlacement}, {"pl", _action.panelLocation},
          {"a", _action.action},    {"c", _action.category},      {"l", _action.label}};
}

}  // namespace

// Unlike the events below, this one is named by its caller, falls under the customEventsEnabled
// switch and can tell the raiser its outcome.
void QuorTraceWrapper::TrackCustomEvent(const std::string& _eventName, const std::string& _category,
                                        const std::string& _action, const std::string& _label,
                                        std::optional<double> _value, engine::Callback<SendResult> _onResult) {
  if (_eventName.empty())
    return engine::Log::Error("QuorTraceWrapper::TrackCustomEvent() - , Name is null or empty ...");
  std::string value = _value ? platform::FormatDecimals(*_value, MAX_DECIMALS) : "";
  // A text of 1234567890.125 has 14 characters and becomes 1234567890.1.
  bool isTrimmed = Trim(value, VALUE_LENGTH_LIMIT, _eventName, "value");

  EventParameters parameters = {{"c", _category}, {"a", _action}, {"l", _label}, {"v", value}};
  // Empty fields go first because they would count towards the event's parameter limit. Each of
  // the four holds a text at this point, so the value can be read without a check.
  std::erase_if(parameters, [](const EventParameter& _parameter) { return _parameter.value->empty(); });
  // With |= every field is trimmed. A short-circuiting || would leave the rest alone after the
  // first cut.
  for (auto& [key, text] : parameters) isTrimmed |= Trim(*text, EVENT_FIELDS_LENGTH_LIMIT, _eventName, key);
  TryTrackEvent(_eventName, std::move(parameters), EventType::customEvent, std::move(_onResult), isTrimmed);
}

void QuorTraceWrapper::TrackGameplayTime(double _totalSeconds, double _sessionSeconds) {
  TryTrackEvent(EVENT_NAME_GAMEPLAY_TIME, {{"t", WholeSeconds(_totalSeconds)}, {"c", WholeSeconds(_sessionSeconds)}});
}

// The time is the engine's real time in milliseconds when the answer came, as LoadConfig passes
// it, not the length of the download.
void QuorTraceWrapper::TrackQuortraceConfigLoaded(const std::string& _url, int _time) {
  TryTrackEvent(EVENT_NAME_QUORTRACE_CONFIG, {{"u", _url}, {"t", to_string(_time)}});
}

void QuorTraceWrapper::TrackConfigLoaded(const std::string& _source, int _loadTime) {
  TryTrackEvent(EVENT_NAME_APP_CONFIG, {{"u", _source}, {"t", to_string(_loadTime)}});
}

void QuorTraceWrapper::TrackVovuzodoConfigLoaded(const std::string& _url, int _time) {
  TryTrackEvent(EVENT_NAME_VOVUZODO_CONFIG, {{"u", _url}, {"t", to_string(_time)}});
}

void QuorTraceWrapper::TrackException(const std::string& _exception, const std::string& _scene) {
  const EventConfig* rules = GetConfigForEvent(EVENT_NAME_CRASH);
  // The rules hold the length limit, so before the configuration arrives there is nothing to build
  // and the exception is dropped, not cached. HandleLog therefore holds exceptions back until the
  // service is ready.
  if (!rules) return;
  const int configured = rules->GetInt("stacktrace_size", STACK_TRACE_LENGTH_LIMIT);
  // A negative setting gives the built-in limit, as does a missing one, while 0 is used as it
  // stands.
  const int limit = configured < 0 ? STACK_TRACE_LENGTH_LIMIT : configured;
  TryTrackEvent(EVENT_NAME_CRASH, {{"e", platform::Utf8Substring(_exception, 0, limit)}, {"s", _scene}});
}

void QuorTraceWrapper::TrackFPS(int _seconds, int _fpsTotal, int _fpsMinute) {
  TryTrackEvent(EVENT_NAME_FPS,
                {{"t", to_string(_seconds)}, {"sf", to_string(_fpsTotal)}, {"mf", to_string(_fpsMinute)}});
}

void QuorTraceWrapper::TrackLocationFPS(const std::string& _source, int _fps) {
  TryTrackEvent(EVENT_NAME_FPS_LOCATION, {{"n", _source}, {"f", to_string(_fps)}});
}

void QuorTraceWrapper::TrackPageView(const std::string& _label, std::optional<int> _secondsSpent) {
  if (!_secondsSpent) {
    const float now = RealtimeSinceStartup();
    // Stores the current time and takes the previous one in one step: with 40 stored and 55.7 now,
    // it sends 15 and keeps 55.7. A duration given by the caller leaves the stored time alone.
    _secondsSpent = static_cast<int>(now - std::exchange(lastPageViewEventTime, now));
  }
  TryTrackEvent(EVENT_NAME_PAGE_VIEW, {{"l", _label}, {"t", to_string(*_secondsSpent)}});
}

void QuorTraceWrapper::TrackAdLoaded(int _loadTime, bool _success, const std::optional<std::string>& _failReason,
                                     int _attempt, const std::string& _networkName, const std::string& _adFormat) {
  TryTrackEvent(EVENT_NAME_AD_LOAD, {{"t", to_string(_loadTime)},
                                     {"s", _success ? "1" : "0"},
                                     {"e", _failReason},
                                     {"a", to_string(_attempt)},
                                     {"n", _networkName},
                                     {"f", _adFormat}});
}

void QuorTraceWrapper::TrackAdImpression(const std::string& _networkTitle, const std::string& _adFormat,
                                         const std::string& _count, const std::string& _keyword,
                                         const std::optional<ImpressionData>& _impression) {
  // These seven become ten with impression data, and the parameter limit in the event's rules is
  // checked against that total. Once the service has started, "st" counts from the zero of its
  // clock, not from the launch.
  EventParameters parameters = {{"n", _networkTitle},
                                {"f", _adFormat},
                                {"i", to_string(AdServices::total_shown)},
                                {"t", _count},
                                {"st", WholeSeconds(RealtimeSinceStartup())},
                                {"tt", WholeSeconds(SavedData::total_play_time())},
                                {"l", _keyword}};
  if (_impression) {
    // Goes second, right after the network, and the record keeps the order of the list.
    parameters.insert(parameters.begin() + 1, {"s", platform::UnlessEmpty(_impression->ad_source)});
    parameters.push_back({"r", platform::FormatDecimals(_impression->value, MAX_DECIMALS)});
    parameters.push_back({"c", platform::UnlessEmpty(_impression->currency)});
  }
  TryTrackEvent(EVENT_NAME_AD_IMPRESSION, std::move(parameters));
}

void QuorTraceWrapper::TrackInstall(const InstallTrackerData& _data) {
  TryTrackEvent(EVENT_NAME_CROSSPROMO_INSTALL, {{"t", to_string(_data.timestamp)},
                                                {"k", _data.keyword},
                                                {"sa", _data.source},
                                                {"ta", _data.target},
                                                {"r", _data.referrer}});
}

void QuorTraceWrapper::TrackVovuZodoEvent(const PanelAction& _action) {
  TryTrackEvent(EVENT_NAME_QXC, ParametersOf(_action));
}

// Same parameters under another event name, so it has its own rules and its own allowance.
void QuorTraceWrapper::TrackVovuZodoEventA(const PanelAction& _action) {
  TryTrackEvent(EVENT_NAME_QXC_A, ParametersOf(_action));
}

}  // namespace sdk
