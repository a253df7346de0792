/*
 * Splits telemetry into three layers, so that callers do not depend on the service behind it. The
 * service implements IQuorTraceBaseListener and is registered through SetListener;
 * QuorTraceListener forwards static calls to it; QuorTrace narrows that to custom events and page
 * views for game code. A new kind of report needs a virtual method in the interface, which each
 * concrete listener must then define, and a static relay with its own null check.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/callback.h"

namespace sdk {

// A declaration is enough here, as the type is only passed by reference; code that reads its
// fields needs the definition.
struct InstallTrackerData;

// Receives the telemetry service's send-result code.
using TrackResultCallback = engine::Callback<int>;

// What the telemetry service implements to hear from the SDK and the game. Times are in milliseconds unless named.
class IQuorTraceBaseListener {
 public:
  virtual ~IQuorTraceBaseListener() = default;
  virtual void TrackConfigLoaded(const std::string& _source, int _loadTime) = 0;
  virtual void TrackFPS(int _seconds, int _fpsTotal, int _fpsMinute) = 0;
  // SceneFPSTracker passes its location name as _source and a rounded average as _fps.
  virtual void TrackLocationFPS(const std::string& _source, int _fps) = 0;
  virtual void TrackException(const std::string& _exception, const std::string& _scene) = 0;
  virtual void TrackANR() = 0;
  // An empty _value means that no number was given, which a listener can tell apart from 0.
  virtual void TrackCustomEvent(const std::string& _eventName, const std::string& _category, const std::string& _action,
                                const std::string& _label, std::optional<double> _value,
                                const TrackResultCallback& _callback) = 0;
  virtual void TrackPageView(const std::string& _label, std::optional<int> _secondsSpent) = 0;
  // The relay hands on _success and _failReason as given; it does not check that they agree.
  virtual void TrackAdLoaded(int _loadTime, bool _success, const std::optional<std::string>& _failReason, int _attempt,
                             const std::string& _networkName, const std::string& _adFormat) = 0;
  virtual void TrackVovuzodoConfigLoaded(const std::string& _url, int _time) = 0;
  virtual void TrackInstall(const InstallTrackerData& _data) = 0;
};

// Relays reports to the one telemetry listener. While none is set they are dropped, not queued.
class QuorTraceListener {
 public:
  // Replaces an earlier listener, unlike FPSTrackerController::SetFpsTracker; null turns reporting
  // off.
  static void SetListener(std::shared_ptr<IQuorTraceBaseListener> _listener) {
    quorTraceListener = std::move(_listener);
  }

  static void TrackConfigLoaded(const std::string& _source, int _loadTime);
  static void TrackFPS(int _seconds, int _fpsTotal, int _fpsMinute);
  static void TrackLocationFPS(const std::string& _source, int _fps);
  static void TrackException(const std::string& _exception, const std::string& _scene);
  static void TrackANR();
  static void TrackCustomEvent(const std::string& _eventName, const std::string& _category, const std::string& _action,
                               const std::string& _label, std::optional<double> _value,
                               const TrackResultCallback& _callback);
  static void TrackPageView(const std::string& _label, std::optional<int> _secondsSpent);
  static void TrackAdLoaded(int _loadTime, bool _success, const std::optional<std::string>& _failReason, int _attempt,
                            const std::string& _networkName, const std::string& _adFormat);
  static void TrackVovuzodoConfigLoaded(const std::string& _url, int _time);
  static void TrackInstall(const InstallTrackerData& _data);

 private:
  // Shared ownership keeps the listener alive for as long as it is set here.
  static inline std::shared_ptr<IQuorTraceBaseListener> quorTraceListener;
};

// Telemetry as the game sees it.
class QuorTrace {
 public:
  // The defaults exist on this layer only; the relay's own method needs every argument.
  static void TrackEvent(const std::string& _eventName, const std::string& _category, const std::string& _action,
                         const std::string& _label, std::optional<double> _value = {},
                         const TrackResultCallback& _callback = {});
  static void TrackPageView(const std::string& _label, std::optional<int> _secondsSpent = {});
};

}  // namespace sdk
