#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace sdk {

// The attribution SDK's presence in the scene, which holds what the SDK starts with. Content cannot set the key or the
// secret: they come from the remote configuration.
class AttributionInstance : public engine::Component {
 public:
  static engine::Ref<AttributionInstance> Get() { return instance; }

  int sessionTimeoutSeconds = 0;
  std::string apiKey;
  std::string apiSecret;

 private:
  void OnCreate() override {
    if (!instance) instance = this;
  }

  static inline engine::Ref<AttributionInstance> instance;
  BOOST_DESCRIBE_CLASS(AttributionInstance, (engine::Component), (), (), ())
};

// What one ad impression earned, as the attribution SDK takes it.
struct AdRevenue {
  std::string platform;
  std::string currency;
  double revenue = 0;
  std::optional<std::string> adUnitId;
  std::optional<std::string> adUnitName;
  std::optional<std::string> impressionId;
  std::optional<std::string> networkName;
  std::optional<std::string> placementName;
  std::optional<std::string> adType;

  bool operator==(const AdRevenue&) const = default;
};

// The outside attribution SDK, as far as this game uses it. Main thread only.
class AttributionPlugin {
 public:
  using Attributes = std::map<std::string, std::string>;
  virtual ~AttributionPlugin() = default;

  virtual void StopAllTracking() = 0;
  virtual bool IsAllTrackingStopped() const = 0;
  virtual void ResumeAllTracking() = 0;
  virtual void SetGlobalProperty(const std::string& _name, const std::string& _value, bool _override) = 0;
  virtual void LimitDataSharing(bool _isLimited) = 0;
  virtual void MarkUserUnder13() = 0;
  virtual void Initialize(const AttributionInstance& _settings) = 0;
  virtual void SendEvent(const std::string& _name, const Attributes& _attributes) = 0;
  virtual void SendAdRevenue(const AdRevenue& _revenue) = 0;

  engine::Event<int> OnConversionValueUpdated;
};

}  // namespace sdk
