/*
 * Stamps each log message with the active scene's name and local time while constructing it, so
 * construct it as the message arrives.
 */
#include "sdk/devtools/console/debug_log.h"

#include "engine/scene/scenes.h"
#include "platform/time/clock.h"

namespace sdk {

DebugLog::DebugLog(std::string _text, std::string _stackTrace, engine::LogType _type)
    : sceneName(engine::Scenes::GetActiveName()),
      time(platform::Clock::LocalNow()),
      logString(std::move(_text)),
      stackTrace(std::move(_stackTrace)),
      type(_type) {}

}  // namespace sdk
