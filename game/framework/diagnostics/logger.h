#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace engine {
class Object;
}

namespace Prototypes {

// The game's way into the engine log, behind the switches of Config. A context object is named in the entry's trace.
class Logger {
 public:
  using Context = engine::Ref<engine::Object>;
  using Place = engine::Log::Place;

  static void Log(std::string _message, Context _context = {}, Place _place = Place::current());
  static void LogWarning(std::string _message, Context _context = {}, Place _place = Place::current());
  static void LogError(std::string _message, Context _context = {}, Place _place = Place::current());
  static void LogDebug(std::string _message, Context _context = {}, Place _place = Place::current());

  // A result of -1 means that none is known yet.
  static void LogAnalytics(std::string_view _eventName, std::string_view _category = {}, std::string_view _action = {},
                           std::string_view _label = {}, std::optional<double> _value = {}, int _result = -1);
};

// Words the game's log lines.
class LogMessageBuilder {
 public:
  static std::string BuildAnalyticsLog(std::string_view _eventName, std::string_view _category,
                                       std::string_view _action, std::string_view _label, std::optional<double> _value,
                                       int _result);
  static std::string GetAnalyticsResultExplanation(int _result);

  // The name of the template that the object was cloned from.
  static std::string RemoveCloneFromGameObjectName(const engine::Object& _object);
};

}  // namespace Prototypes
