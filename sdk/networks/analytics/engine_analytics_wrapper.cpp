/*
 * Starts the service in a chain of callbacks: the constructor leads to OnServicesInitialized, then
 * OnConsentsChecked, then Complete. TrackCustomEvent can be called at any point of that chain, and
 * initialized_source tells it what to do: absent means queue, true means send, false means drop.
 * Complete settles that value and replays the queue through TrackCustomEvent.
 */
#include "sdk/networks/analytics/engine_analytics_wrapper.h"

#include <fmt/format.h>

#include "platform/json/indented.h"
#include "platform/text/strings.h"
#include "sdk/core/runtime/plugin.h"
#include "sdk/core/runtime/sdk_debug.h"

namespace sdk {
namespace {

using Analytics = Plugin<EngineAnalyticsPlugin>;

constexpr auto SERVICE = SDKDebug::ServiceName::EngineAnalytics;
// The one consent that must be opted into. The game never asks for it, so it is refused.
constexpr char OPT_IN_CONSENT[] = "PIPL";

}  // namespace

EngineAnalyticsWrapper& EngineAnalyticsWrapper::instance() {
  static EngineAnalyticsWrapper wrapper;
  return wrapper;
}

// Without the plug-in, the failure path runs at once, so events do not pile up waiting for an
// answer. The callbacks may hold a bare `this` because the one instance is a function-local
// static.
EngineAnalyticsWrapper::EngineAnalyticsWrapper() {
  SDKDebug::InitDebugService(SERVICE);
  if (!Analytics::Get()) {
    OnServicesInitialized("It is not part of this build.");
  } else if (Analytics::Get()->AreServicesInitialized()) {
    OnServicesInitialized(std::nullopt);
  } else {
    Analytics::Get()->InitializeServices(
        {engine::Owner::Process(), std::bind_front(&EngineAnalyticsWrapper::OnServicesInitialized, this)});
  }
}

void EngineAnalyticsWrapper::OnServicesInitialized(const Failure& _failure) {
  if (_failure) {
    SDKDebug::Log(SERVICE, "The service platform did not start: " + *_failure);
    return Complete(false);
  }
  Analytics::Get()->CheckForRequiredConsents(
      {engine::Owner::Process(), std::bind_front(&EngineAnalyticsWrapper::OnConsentsChecked, this)});
}

void EngineAnalyticsWrapper::OnConsentsChecked(const std::vector<std::string>& _identifiers, const Failure& _failure) {
  if (_failure) {
    SDKDebug::Log(SERVICE, "The consent check failed: " + *_failure);
  } else {
    SDKDebug::Log(SERVICE, "Required consents:\n" + platform::Join(_identifiers, "\n"));
    for (const std::string& identifier : _identifiers) {
      // The refusal goes out before Complete, and so ahead of the queued events.
      if (identifier == OPT_IN_CONSENT) Analytics::Get()->ProvideOptInConsent(identifier, false);
    }
  }
  // Reached after a failed consent check too: that failure is logged, and events are still sent.
  SDKDebug::Log(SERVICE, "The analytics SDK is initialized.");
  Complete(true);
}

void EngineAnalyticsWrapper::Complete(bool _succeeded) {
  // Set before the replay, or TrackCustomEvent would put the events straight back into the queue.
  initialized_source = _succeeded;
  for (const auto& [name, parameters] : std::exchange(waitingEvents, {})) TrackCustomEvent(name, parameters);
}

void EngineAnalyticsWrapper::TrackCustomEvent(const std::string& _eventName,
                                              const platform::Json::Object& _parameters) {
  if (!initialized_source) {
    // An empty name is queued like any other and dropped at the replay.
    waitingEvents.emplace_back(_eventName, _parameters);
  } else if (*initialized_source && !_eventName.empty()) {
    SDKDebug::Log(SERVICE, fmt::format("Custom event {}\n{}", _eventName, platform::ToIndentedJson(_parameters)));
    Analytics::Get()->SendCustomEvent(_eventName, _parameters);
  }
}

}  // namespace sdk
