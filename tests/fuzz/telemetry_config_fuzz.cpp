// The telemetry host's answer to the configuration request, and the rules that the events then follow.

#include "platform/json/records.h"
#include "sdk/networks/telemetry/quor_trace_config.h"

using sdk::EventConfig;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size) {
  std::optional<sdk::QuorTraceConfig> document;
  try {
    platform::ReadJsonValue(platform::Json::Parse(std::string_view(reinterpret_cast<const char*>(_data), _size)),
                            document);
  } catch (const platform::JsonError&) {
    return 0;  // Logged, and the service stays off.
  }
  if (!document || !document->IsValid()) return 0;

  document->UpdateEventThrottling();
  for (std::vector<EventConfig>* events : {&*document->defaultEvents, &document->customEvents}) {
    for (EventConfig& event : *events) {
      for (const sdk::KeyValue& parameter : event.pr) {
        event.GetString(parameter.k);
        event.GetInt(parameter.k, 0);
        event.GetFloat(parameter.k, 0);
        event.GetBool(parameter.k);
      }
      for (const double draw : {0.0, 50.0, 100.0}) event.CanSend(draw);
      event.CheckEventTrackCount();
    }
  }
  document->FindEvent("session_start");
  return 0;
}
