#pragma once

#include <vector>

#include "sdk/core/analytics/analytics_helper.h"
#include "sdk/core/analytics/fps_tracker_controller.h"
#include "sdk/core/analytics/quor_trace.h"

// How the SDK core and the game reach the telemetry service. Each one's Init plugs it in at load.
namespace sdk {

// Passes the core's and the game's reports on.
class BasePackageConnector : public IQuorTraceBaseListener {
 public:
  static void Init();

  void TrackConfigLoaded(const std::string& _source, int _loadTime) override;
  void TrackFPS(int _seconds, int _fpsTotal, int _fpsMinute) override;
  void TrackLocationFPS(const std::string& _source, int _fps) override;
  void TrackException(const std::string& _exception, const std::string& _scene) override;
  void TrackANR() override;
  void TrackCustomEvent(const std::string& _eventName, const std::string& _category, const std::string& _action,
                        const std::string& _label, std::optional<double> _value,
                        const TrackResultCallback& _callback) override;
  void TrackPageView(const std::string& _label, std::optional<int> _secondsSpent) override;
  void TrackAdLoaded(int _loadTime, bool _success, const std::optional<std::string>& _failReason, int _attempt,
                     const std::string& _networkName, const std::string& _adFormat) override;
  void TrackVovuzodoConfigLoaded(const std::string& _url, int _time) override;
  void TrackInstall(const InstallTrackerData& _data) override;
};

// Of the frame rates that the core measures each minute, reports those at the times that the configuration lists.
class FPSTrackerListener : public IFPSTrackerListener, public engine::Tracked {
 public:
  static void Init();
  FPSTrackerListener();

  bool CanSendEvent() override { return currently_tracked_index < tracked_on.size(); }
  void Track(int _seconds, int _totalFps, int _minuteFps) override;

 private:
  void OnQuorTraceLoaded();

  // Seconds of play.
  std::vector<int> tracked_on;
  size_t currently_tracked_index = 0;
};

// Reports each ad impression.
class QuorTraceAdTracker : public IOnTrackAdImpressionEvent {
 public:
  static void Init();

  AnalyticsHelper::Trackers GetTracker() const override { return AnalyticsHelper::quortrace; }
  void TrackAdImpressionEvent(const std::string& _networkTitle, const std::string& _adType, const std::string& _count,
                              const std::string& _keyword, const std::optional<ImpressionData>& _impression) override;
};

}  // namespace sdk
