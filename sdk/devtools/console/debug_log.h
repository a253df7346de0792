#pragma once

#include <string>

#include "engine/core/log.h"
#include "platform/time/date_time.h"

namespace sdk {

inline constexpr char CONSOLE_TIME_FORMAT[] = "yyyy-MM-dd HH:mm:ss.fff";

// One message of the engine's log, with the scene and the local time at which it was captured.
struct DebugLog {
  DebugLog(std::string _text, std::string _stackTrace, engine::LogType _type);

  std::string sceneName;
  platform::DateTime time;
  std::string logString;
  std::string stackTrace;
  engine::LogType type;
};

}  // namespace sdk
