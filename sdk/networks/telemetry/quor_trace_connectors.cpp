/*
 * Connects the core's reporting interfaces to QuorTraceWrapper's static methods. Each Init hands
 * the core a new shared object, and the core's calls on it then pass through to the wrapper, which
 * decides whether the event is sent. Two of the classes keep no state. The frame rate listener
 * must first wait for the service, because the times at which it reports stand in the event's
 * rules, and until then it reports nothing.
 */
#include "sdk/networks/telemetry/quor_trace_connectors.h"

#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "sdk/networks/telemetry/quor_trace_wrapper.h"

namespace sdk {

void BasePackageConnector::Init() { QuorTraceListener::SetListener(std::make_shared<BasePackageConnector>()); }

void BasePackageConnector::TrackConfigLoaded(const std::string& _source, int _loadTime) {
  QuorTraceWrapper::TrackConfigLoaded(_source, _loadTime);
}

void BasePackageConnector::TrackFPS(int _seconds, int _fpsTotal, int _fpsMinute) {
  QuorTraceWrapper::TrackFPS(_seconds, _fpsTotal, _fpsMinute);
}

void BasePackageConnector::TrackLocationFPS(const std::string& _source, int _fps) {
  QuorTraceWrapper::TrackLocationFPS(_source, _fps);
}

void BasePackageConnector::TrackException(const std::string& _exception, const std::string& _scene) {
  QuorTraceWrapper::TrackException(_exception, _scene);
}

void BasePackageConnector::TrackANR() { QuorTraceWrapper::TrackANR(); }

void BasePackageConnector::TrackCustomEvent(const std::string& _eventName, const std::string& _category,
                                            const std::string& _action, const std::string& _label,
                                            std::optional<double> _value, const TrackResultCallback& _callback) {
  // The core's callback takes a plain number, so a second callback converts the result and passes
  // it on. It keeps the first one's owner.
  QuorTraceWrapper::TrackCustomEvent(
      _eventName, _category, _action, _label, _value,
      {_callback.GetOwner(), [_callback](SendResult _result) { _callback(static_cast<int>(_result)); }});
}

void BasePackageConnector::TrackPageView(const std::string& _label, std::optional<int> _secondsSpent) {
  QuorTraceWrapper::TrackPageView(_label, _secondsSpent);
}

void BasePackageConnector::TrackAdLoaded(int _loadTime, bool _success, const std::optional<std::string>& _failReason,
                                         int _attempt, const std::string& _networkName, const std::string& _adFormat) {
  QuorTraceWrapper::TrackAdLoaded(_loadTime, _success, _failReason, _attempt, _networkName, _adFormat);
}

void BasePackageConnector::TrackVovuzodoConfigLoaded(const std::string& _url, int _time) {
  QuorTraceWrapper::TrackVovuzodoConfigLoaded(_url, _time);
}

void BasePackageConnector::TrackInstall(const InstallTrackerData& _data) { QuorTraceWrapper::TrackInstall(_data); }

void FPSTrackerListener::Init() { FPSTrackerController::SetFpsTracker(std::make_shared<FPSTrackerListener>()); }

FPSTrackerListener::FPSTrackerListener() {
  // onInitialized is raised once, so a listener made after that would wait in vain and has to load
  // its times at once.
  if (QuorTraceWrapper::IsInitialized()) {
    OnQuorTraceLoaded();
  } else {
    QuorTraceWrapper::onInitialized.Add(this, &FPSTrackerListener::OnQuorTraceLoaded);
  }
}

void FPSTrackerListener::OnQuorTraceLoaded() {
  QuorTraceWrapper::onInitialized.Remove(this);
  const EventConfig* rules = QuorTraceWrapper::GetConfigForEvent(QuorTraceWrapper::EVENT_NAME_FPS);
  if (!rules) return;
  for (const std::string& part : platform::Split(rules->GetString("tracked_on"), ";")) {
    // Parts that are not numbers are skipped, so 60;x;300 gives 60 and 300. The order is kept, and
    // Track expects it to rise.
    if (const std::optional<int> seconds = platform::ParseInt(part)) tracked_on.push_back(*seconds);
  }
}

void FPSTrackerListener::Track(int _seconds, int _totalFps, int _minuteFps) {
  // CanSendEvent comes first because it keeps the index within the list. Each call passes at most
  // one time: with 60 and 300, a first call at 400 reports for 60 and the next one for 300.
  if (!CanSendEvent() || _seconds < tracked_on[currently_tracked_index]) return;
  ++currently_tracked_index;
  QuorTraceWrapper::TrackFPS(_seconds, _totalFps, _minuteFps);
}

void QuorTraceAdTracker::Init() {
  // A second call would add a second tracker to the list.
  AnalyticsHelper::onTrackAdImpressionEvents.push_back(std::make_shared<QuorTraceAdTracker>());
}

void QuorTraceAdTracker::TrackAdImpressionEvent(const std::string& _networkTitle, const std::string& _adType,
                                                const std::string& _count, const std::string& _keyword,
                                                const std::optional<ImpressionData>& _impression) {
  QuorTraceWrapper::TrackAdImpression(_networkTitle, _adType, _count, _keyword, _impression);
}

}  // namespace sdk
