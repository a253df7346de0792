/*
 * Passes each telemetry report, unchanged, from a static call to the listener object held in
 * quorTraceListener. A game call to QuorTrace goes through QuorTraceListener and from there to the
 * listener's virtual method; SDK code such as SceneFPSTracker enters at QuorTraceListener
 * directly. Each relay method checks the pointer itself, so a call made before a listener is set
 * simply does nothing.
 */
#include "sdk/core/analytics/quor_trace.h"

namespace sdk {

// The field quorTraceListener and the class QuorTraceListener differ only in their first letter:
// the inner call goes to the interface's method, not back to this one.
void QuorTraceListener::TrackConfigLoaded(const std::string& _source, int _loadTime) {
  if (quorTraceListener) quorTraceListener->TrackConfigLoaded(_source, _loadTime);
}

void QuorTraceListener::TrackFPS(int _seconds, int _fpsTotal, int _fpsMinute) {
  if (quorTraceListener) quorTraceListener->TrackFPS(_seconds, _fpsTotal, _fpsMinute);
}

void QuorTraceListener::TrackLocationFPS(const std::string& _source, int _fps) {
  if (quorTraceListener) quorTraceListener->TrackLocationFPS(_source, _fps);
}

void QuorTraceListener::TrackException(const std::string& _exception, const std::string& _scene) {
  if (quorTraceListener) quorTraceListener->TrackException(_exception, _scene);
}

void QuorTraceListener::TrackANR() {
  if (quorTraceListener) quorTraceListener->TrackANR();
}

void QuorTraceListener::TrackCustomEvent(const std::string& _eventName, const std::string& _category,
                                         const std::string& _action, const std::string& _label,
                                         std::optional<double> _value, const TrackResultCallback& _callback) {
  // With no listener the callback is dropped along with the event, so a caller must not count on
  // an answer.
  if (quorTraceListener) quorTraceListener->TrackCustomEvent(_eventName, _category, _action, _label, _value, _callback);
}

void QuorTraceListener::TrackPageView(const std::string& _label, std::optional<int> _secondsSpent) {
  if (quorTraceListener) quorTraceListener->TrackPageView(_label, _secondsSpent);
}

void QuorTraceListener::TrackAdLoaded(int _loadTime, bool _success, const std::optional<std::string>& _failReason,
                                      int _attempt, const std::string& _networkName, const std::string& _adFormat) {
  if (quorTraceListener)
    quorTraceListener->TrackAdLoaded(_loadTime, _success, _failReason, _attempt, _networkName, _adFormat);
}

void QuorTraceListener::TrackVovuzodoConfigLoaded(const std::string& _url, int _time) {
  if (quorTraceListener) quorTraceListener->TrackVovuzodoConfigLoaded(_url, _time);
}

void QuorTraceListener::TrackInstall(const InstallTrackerData& _data) {
  if (quorTraceListener) quorTraceListener->TrackInstall(_data);
}

void QuorTrace::TrackEvent(const std::string& _eventName, const std::string& _category, const std::string& _action,
                           const std::string& _label, std::optional<double> _value,
                           const TrackResultCallback& _callback) {
  // Goes through the relay because the listener pointer is private to it and may be null.
  QuorTraceListener::TrackCustomEvent(_eventName, _category, _action, _label, _value, _callback);
}

void QuorTrace::TrackPageView(const std::string& _label, std::optional<int> _secondsSpent) {
  QuorTraceListener::TrackPageView(_label, _secondsSpent);
}

}  // namespace sdk
