/*
 * Replies to service start and consent checks through posted callbacks, using outcomes set
 * beforehand, and journals consents and custom events as text.
 */
#include "standins/analytics/engine_analytics_stand_in.h"

#include <fmt/format.h>

#include "engine/core/application.h"

namespace standins {

void EngineAnalyticsStandIn::InitializeServices(engine::Callback<const Failure&> _onDone) {
  engine::Application::Post(engine::Callback<>(this, [this, _onDone] {
    // Set before _onDone, so the callback already sees the new state. startFailure is read here,
    // when the posted call runs.
    isInitialized = !startFailure;
    _onDone(startFailure);
  }));
}

void EngineAnalyticsStandIn::CheckForRequiredConsents(
    engine::Callback<const std::vector<std::string>&, const Failure&> _onDone) {
  // Unlike the start, this copies both outcomes at the call, so later changes don't reach the
  // answer.
  engine::Application::Post(std::bind_front(std::move(_onDone), requiredConsents, consentFailure));
}

void EngineAnalyticsStandIn::ProvideOptInConsent(const std::string& _identifier, bool _isGiven) {
  calls.Add(fmt::format("ProvideOptInConsent {} {}", _identifier, _isGiven));
}

void EngineAnalyticsStandIn::SendCustomEvent(const std::string& _name, const platform::Json::Object& _parameters) {
  calls.Add(fmt::format("SendCustomEvent {} {}", _name, platform::Json(_parameters).ToString()));
}

}  // namespace standins
