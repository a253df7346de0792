/*
 * Turns log calls into entries of the engine log. The four general calls meet in Write, which
 * checks the switch and builds the trace from the caller's place and the context object. Analytics
 * lines take a separate path with their own switch: LogMessageBuilder puts the text together, and
 * a result code is looked up in a table whose order is the code's numbering.
 */
#include "game/framework/diagnostics/logger.h"

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "game/framework/diagnostics/config.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"

namespace Prototypes {
namespace {

using engine::LogType;

// By the telemetry facade's result code.
constexpr std::string_view RESULT_EXPLANATIONS[] = {
    "success, Event sent succesfully",
    "success, Event sent, but parameters values reached limit and was trimmed",
    "failed, Current session length exceeds QuorTraceConfig.maxSessionLength and no more events are sent",
    "failed, Event type is disabled from remote config(QuorTraceConfig.defaultEventsEnabled or "
    "QuorTraceConfig.customEventsEnabled)",
    "failed, Event is not added to remote config and does not exist(QuorTraceConfig.defaultEvents or "
    "QuorTraceConfig.customEvents)",
    "failed, Event disabled from it's own config (EventConfig.en)",
    "failed, Event percentage is lower than player percentage",
    "failed, Reached event limit on how many times event can be sent in session",
    "failed, Reached event limit on how many times it can be sent in a threshold duration(Default 50 events in one "
    "minute)",
    "failed, Reached event custom parameter limits",
};

// The place and the context's name go into the trace, not the message, so the message text stays
// as the caller wrote it. Without a context the trace is the place alone.
void Write(LogType _type, std::string _message, Logger::Context _context, const Logger::Place& _place) {
  if (!Config::SHOW_DEBUG_LOGS) return;
  std::string trace = fmt::format("{} (line {})\n", _place.function_name(), _place.line());
  if (_context) trace += fmt::format("on {}\n", _context->GetName());
  engine::Log::Write({std::move(_message), std::move(trace), _type});
}

}  // namespace

void Logger::Log(std::string _message, Context _context, Place _place) {
  Write(LogType::Log, std::move(_message), _context, _place);
}

void Logger::LogWarning(std::string _message, Context _context, Place _place) {
  Write(LogType::Warning, std::move(_message), _context, _place);
}

void Logger::LogError(std::string _message, Context _context, Place _place) {
  Write(LogType::Error, std::move(_message), _context, _place);
}

// Writes an ordinary Log entry. _place must be handed on: left out, the default argument would be
// evaluated here and the trace would name LogDebug instead of its caller.
void Logger::LogDebug(std::string _message, Context _context, Place _place) {
  Log(std::move(_message), _context, _place);
}

// Depends on SHOW_ANALYTICS_LOGS alone, so these lines still reach the engine log when
// SHOW_DEBUG_LOGS is off.
void Logger::LogAnalytics(std::string_view _eventName, std::string_view _category, std::string_view _action,
                          std::string_view _label, std::optional<double> _value, int _result) {
  if (!Config::SHOW_ANALYTICS_LOGS) return;
  engine::Log::Info(LogMessageBuilder::BuildAnalyticsLog(_eventName, _category, _action, _label, _value, _result));
}

// For example, "level", an empty category, "start", the label "3", no value and result 0 give
// "Analytics: level start 3", then a second line that begins "0 - success".
std::string LogMessageBuilder::BuildAnalyticsLog(std::string_view _eventName, std::string_view _category,
                                                 std::string_view _action, std::string_view _label,
                                                 std::optional<double> _value, int _result) {
  std::string line = "Analytics: ";
  // Each word brings its own trailing space, so an empty one leaves no gap.
  for (const std::string_view word : {_eventName, _category, _action}) {
    if (!word.empty()) line.append(word).append(" ");
  }
  line += _label;
  // An optional tells a value of 0, which is printed, from no value at all.
  if (_value) line += " " + platform::FormatNumber(*_value);
  if (_result > -1) line += fmt::format("\n{} - {}", _result, GetAnalyticsResultExplanation(_result));
  return line;
}

// The table covers 0 to 9. A code outside it, such as 10 or -1, gets a text that quotes the number
// instead of reading past the array.
std::string LogMessageBuilder::GetAnalyticsResultExplanation(int _result) {
  if (_result >= 0 && _result < std::ssize(RESULT_EXPLANATIONS)) return std::string(RESULT_EXPLANATIONS[_result]);
  return fmt::format("Analytics result explanation not found, result int value: {}", _result);
}

// Removes every occurrence, so "Coin(Clone)(Clone)" also becomes "Coin".
std::string LogMessageBuilder::RemoveCloneFromGameObjectName(const engine::Object& _object) {
  return platform::ReplaceAll(_object.GetName(), "(Clone)", "");
}

}  // namespace Prototypes
