#pragma once

#include <boost/describe.hpp>
#include <cstdio>
#include <source_location>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace engine {

enum class LogType { Error, Assert, Warning, Log, Exception };
BOOST_DESCRIBE_ENUM(LogType, Error, Assert, Warning, Log, Exception)

struct LogMessage {
  std::string text;
  std::string trace;
  LogType type = LogType::Log;
};

// The process's one log. Any thread may write; every message is printed at once, to standard output unless told
// otherwise, and goes to the listeners on the main thread.
class Log {
 public:
  using Place = std::source_location;

  static void Info(std::string _text, Place _place = Place::current());
  // The trace also names the object that the line is about.
  static void Info(std::string _text, std::string_view _contextName, Place _place = Place::current());
  static void Warning(std::string _text, Place _place = Place::current());
  static void Error(std::string _text, Place _place = Place::current());
  static void Write(LogMessage _message);

  // Where each line is printed: standard output unless set otherwise, nowhere for null. The listeners hear it all the
  // same.
  static void PrintTo(std::FILE* _output);

  // Hands the listeners what other threads, or the listeners themselves, have written since the last frame.
  static void Flush();

  static inline Event<const LogMessage&> OnMessage;
};

}  // namespace engine
