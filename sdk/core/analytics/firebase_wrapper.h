#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "sdk/core/analytics/analytics_plugin.h"
#include "sdk/core/analytics/impression_data.h"

namespace sdk {

// Decides whether the analytics SDK may collect. Its tracking calls do nothing; they remain for the games that make
// them.
class GoogleAnalytics {
 public:
  // A configuration that lists no excluded country switches collection off everywhere.
  static bool CanSendEvent();

  static void TrackPageview(const std::string& /*_page*/) {}
  static void TrackEvent(const std::string& /*_category*/, const std::string& /*_action*/,
                         const std::string& /*_label*/, int /*_value*/) {}
  static void TrackGlobalSession() {}
  static std::optional<std::string> GenerateUserAgent() { return std::nullopt; }
};

// Starts the analytics SDK once the configuration is loaded, and words the events that the core sends to it. Events
// raised before then wait; with collection off they are dropped.
class FirebaseWrapper : public engine::Component {
 public:
  static constexpr char CUSTOM_EVENT_NAME[] = "custom_event";
  // Milliseconds between two looks at the configuration.
  static constexpr int TASK_DELAY_TIME = 1000;

  static bool is_initialized() { return firebase_initialized; }

  static void LogEvent(const std::string& _name, const AnalyticsParameters& _parameters = {});
  static void TrackEvent(const std::string& _category, const std::string& _action, const std::string& _label,
                         double _value);
  // Unlike the others, it is dropped when it comes too early.
  static void TrackGenericEvent(const std::string& _name);
  static void TrackAdImpressionEvent(const std::string& _adNetwork, const std::string& _adType,
                                     const std::string& _count, const std::optional<ImpressionData>& _impression);
  static void TrackAdImpressionMilestoneEvents(const std::string& _count);
  static void TrackAdImpressionDay(const std::string& _day);
  static void TrackAdFirst24hImpressions(int _daysSinceInstall, const std::string& _count);

 private:
  void OnFirstFrame() override;
  void OnDependenciesChecked(DependencyStatus _status);
  static engine::Routine Initialize();

  static inline bool firebase_initialized = false;
  static inline bool analytics_enabled = false;
  static inline std::vector<std::pair<std::string, AnalyticsParameters>> waitingEvents;
  BOOST_DESCRIBE_CLASS(FirebaseWrapper, (engine::Component), (), (), ())
};

}  // namespace sdk
