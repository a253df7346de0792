#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "platform/json/json.h"

namespace sdk {

// The outside analytics service that runs on the engine's service platform. Answers come on a later frame, with a
// message if they failed. Main thread only.
class EngineAnalyticsPlugin {
 public:
  using Failure = std::optional<std::string>;
  virtual ~EngineAnalyticsPlugin() = default;

  virtual bool AreServicesInitialized() const = 0;
  virtual void InitializeServices(engine::Callback<const Failure&> _onDone) = 0;
  virtual void CheckForRequiredConsents(engine::Callback<const std::vector<std::string>&, const Failure&> _onDone) = 0;
  virtual void ProvideOptInConsent(const std::string& _identifier, bool _isGiven) = 0;
  virtual void SendCustomEvent(const std::string& _name, const platform::Json::Object& _parameters) = 0;
};

}  // namespace sdk
