#pragma once

#include <deque>
#include <optional>
#include <string>
#include <tuple>

#include "game/framework/analytics/trackers.h"
#include "game/framework/core/singleton.h"

namespace Prototypes {

// Events that wait for the SDK, oldest first. They are lost if the game ends before it is ready.
class AnalyticsEventsStorage {
 public:
  struct EventData {
    std::string EventName;
    std::string Category;
    std::string Action;
    std::string Label;
    std::optional<double> Value;
    Callback<int> OnCompleted;
  };

  void StoreEvent(EventData _event) { storedEvents.push_back(std::move(_event)); }
  std::optional<EventData> TryGetStoredEvent();
  int GetEventsAmount() const { return static_cast<int>(storedEvents.size()); }
  bool ContainsEvents() const { return !storedEvents.empty(); }

 private:
  std::deque<EventData> storedEvents;
};

// One tracker of each kind. Asking for any other kind does not compile.
class TrackersHolder {
 public:
  template <class T>
  const T& GetTrackerOfType() const {
    return std::get<T>(trackers);
  }

 private:
  std::tuple<TutorialsTracker, MainMenuTracker, GameplayTracker, MonetizationTracker> trackers;
};

// Passes the trackers' events on to the SDK's telemetry, holding them back until its configuration has loaded.
class AnalyticsManager : public Singleton<AnalyticsManager> {
 public:
  using EventData = AnalyticsEventsStorage::EventData;

  static constexpr int DEFAULT_ANALYTICS_RESULT_VALUE = -1;
  static constexpr int DECIMAL_PLACES_IN_VALUE = 2;

  // In a scene without the manager, what it tracks is dropped.
  template <class T>
  static const T& GetTracker() {
    return GetTrackersHolder().GetTrackerOfType<T>();
  }

  // Never held back.
  void TrackPageView(const std::string& _label, std::optional<int> _timeSpent = {});
  void TrackEventRequest(EventData _event);

  // Rounds the number as it is written in decimal, ties to even: 2.675 gives 2.68.
  static std::optional<double> TryApproximateValue(std::optional<double> _value);

 private:
  void OnCreate() override;

  static const TrackersHolder& GetTrackersHolder();
  void TrackEvent(const EventData& _event);
  void TrackAllStoredEvents();
  void ConfigLoaded();
  void OnConfigLoadDetected();

  AnalyticsEventsStorage trackEventsStorage;
  bool isConfigLoaded = false;
  BOOST_DESCRIBE_CLASS(AnalyticsManager, (Singleton), (), (), ())
};

}  // namespace Prototypes
