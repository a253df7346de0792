/*
 * Collects log lines and the list of debug services in ConsoleHooks, and reads a service's test
 * mode from the saved store.
 */
#include "sdk/core/runtime/sdk_debug.h"

#include "platform/text/enum_names.h"
#include "platform/time/clock.h"
#include "sdk/core/store/saved_data.h"

namespace sdk {

void SDKDebug::Log(ServiceName _service, std::string _message) {
  // At 200 entries the oldest goes before the new one enters, so the size stays at 200.
  if (ConsoleHooks::logQueue.size() == ConsoleHooks::LOG_QUEUE_LIMIT) ConsoleHooks::logQueue.pop_back();
  ConsoleHooks::logQueue.push_front({_service, std::move(_message), platform::Clock::LocalNow()});
}

void SDKDebug::InitDebugService(ServiceName _service) {
  ConsoleHooks::debugServices.push_back(_service);
  ConsoleHooks::OnDebugServiceAdded.Raise(_service);
}

bool SDKDebug::IsServiceInTestMode(ServiceName _service) { return SavedData::GetInt(TestModeKey(_service)) == 1; }

std::string SDKDebug::TestModeKey(ServiceName _service) {
  // StatsTracker gives "SDKDebugging_StatsTracker_enabled".
  return "SDKDebugging_" + platform::EnumName(_service) + "_enabled";
}

}  // namespace sdk
