#pragma once

#include <string>

#include "engine/core/duration.h"
#include "engine/scene/component.h"

namespace sdk {

// Starts the attribution SDK with the keys of the remote configuration, always as for a child, and words the events
// that go to it. A start that fails is not tried again, and every event is then dropped.
class SingularWrapper : public engine::Component {
 public:
  // Seconds.
  static constexpr int SESSION_TIMEOUT = 43200;

  // At load.
  static void AddInitEvent();
  static void Init(const std::string& _key, const std::string& _secret);
  static bool is_initialized() { return initialized; }

  static void AppOpenEvent() { TrackEvent("app_open"); }
  static void FirstAppOpenEvent();
  static void TrackEvent(const std::string& _name);
  static void TrackAdImpressionEvent(const std::string& _adNetwork, const std::string& _adType,
                                     const std::string& _count);
  static void TrackAdImpressionMilestoneEvents(const std::string& _count);
  static void TrackAdFirst24hImpressions(int _daysSinceInstall, const std::string& _count);

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnConversionValueUpdated(int _value);

  static inline bool initialized = false;
  static inline bool first_open_tracked = false;
  // Seconds of game time, from the start of the SDK.
  engine::Duration first_open_timeout = 5;
  BOOST_DESCRIBE_CLASS(SingularWrapper, (engine::Component), (), (), ())
};

}  // namespace sdk
