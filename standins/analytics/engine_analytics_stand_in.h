#pragma once

#include "sdk/networks/analytics/engine_analytics_plugin.h"
#include "standins/journal.h"

namespace standins {

// Stands in for the engine's analytics service and the platform that it runs on. It sends nothing anywhere.
class EngineAnalyticsStandIn : public sdk::EngineAnalyticsPlugin, public engine::Tracked {
 public:
  bool AreServicesInitialized() const override { return isInitialized; }
  void InitializeServices(engine::Callback<const Failure&> _onDone) override;
  void CheckForRequiredConsents(engine::Callback<const std::vector<std::string>&, const Failure&> _onDone) override;
  void ProvideOptInConsent(const std::string& _identifier, bool _isGiven) override;
  void SendCustomEvent(const std::string& _name, const platform::Json::Object& _parameters) override;

  // The outcomes.
  Failure startFailure;
  Failure consentFailure;
  std::vector<std::string> requiredConsents;

  Journal<> calls;

 private:
  bool isInitialized = false;
};

}  // namespace standins
