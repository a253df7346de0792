/*
 * Answers the dependency check through a posted callback, with the status held at the time of the
 * call, and journals events only while collecting.
 */
#include "standins/analytics/analytics_stand_in.h"

#include "engine/core/application.h"

namespace standins {

void AnalyticsStandIn::CheckAndFixDependencies(engine::Callback<sdk::DependencyStatus> _onChecked) {
  engine::Application::Post(std::bind_front(std::move(_onChecked), dependencyStatus));
}

void AnalyticsStandIn::LogEvent(const std::string& _name, const sdk::AnalyticsParameters& _parameters) {
  if (isCollecting) events.Add({_name, _parameters});
}

}  // namespace standins
