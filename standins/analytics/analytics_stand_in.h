#pragma once

#include "sdk/core/analytics/analytics_plugin.h"
#include "standins/journal.h"

namespace standins {

// One event as the game handed it to the analytics SDK, kept so that tests can compare what was sent.
struct AnalyticsEvent {
  std::string name;
  sdk::AnalyticsParameters parameters;

  bool operator==(const AnalyticsEvent&) const = default;
};

// Stands in for the analytics SDK. It sends nothing anywhere: what it collects goes into its journal.
class AnalyticsStandIn : public sdk::AnalyticsPlugin {
 public:
  void CheckAndFixDependencies(engine::Callback<sdk::DependencyStatus> _onChecked) override;
  void SetCollectionEnabled(bool _isEnabled) override { isCollecting = _isEnabled; }
  void LogEvent(const std::string& _name, const sdk::AnalyticsParameters& _parameters) override;

  // The outcome of the check.
  sdk::DependencyStatus dependencyStatus = sdk::DependencyStatus::Available;
  Journal<AnalyticsEvent> events;

 private:
  bool isCollecting = true;
};

}  // namespace standins
