#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/networks/analytics/engine_analytics_plugin.h"

namespace sdk {

// Sends custom events to the engine's analytics service. Its first use starts the service and settles the consents;
// events wait for that, and are dropped if it fails.
class EngineAnalyticsWrapper {
 public:
  static EngineAnalyticsWrapper& instance();

  void TrackCustomEvent(const std::string& _eventName, const platform::Json::Object& _parameters = {});

 private:
  using Failure = EngineAnalyticsPlugin::Failure;

  EngineAnalyticsWrapper();
  void OnServicesInitialized(const Failure& _failure);
  void OnConsentsChecked(const std::vector<std::string>& _identifiers, const Failure& _failure);
  void Complete(bool _succeeded);

  // Absent until the start has ended.
  std::optional<bool> initialized_source;
  std::vector<std::pair<std::string, platform::Json::Object>> waitingEvents;
};

}  // namespace sdk
