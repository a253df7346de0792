#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace sdk {

// The one way back from the tools plug-in. It may be called on any thread, and passes each event to the main thread.
class IEngineListener {
 public:
  static constexpr char INTERFACE_NAME[] = "raz.quorvex.tools.engine.IEngineListener";

  explicit IEngineListener(std::function<void(const std::string&)> _listener) : listener(std::move(_listener)) {}
  // `_data` is the JSON text of a QuorToolsEventData.
  void sendToEngine(const std::string& _data) const;

 private:
  std::function<void(const std::string&)> listener;
};

// The maker's native tools plug-in, under its own method names. The requests and the asynchronous operations answer
// through the listener.
class ToolsPlugin {
 public:
  static constexpr char CLASS_NAME[] = "raz.quorvex.tools.engine.EngineBridge";
  virtual ~ToolsPlugin() = default;

  virtual void setEventObjectName(const std::string& _name) = 0;
  virtual void setEventDispatcherListener(std::shared_ptr<IEngineListener> _listener) = 0;
  virtual void init() = 0;
  virtual void initAnrWatchdog(int _timeoutMilliseconds) = 0;
  virtual void setDebugMode(bool _isEnabled) = 0;
  virtual void setProductionAppId(const std::string& _id) = 0;
  virtual void setPlatformName(const std::string& _name) = 0;

  virtual void setValue(const std::string& _key, const std::string& _value) = 0;
  virtual std::string getValue(const std::string& _key, const std::string& _defaultValue) = 0;
  virtual void removeValue(const std::string& _key) = 0;
  virtual void setValueAsync(const std::string& _key, const std::string& _value) = 0;
  virtual void getValueAsync(const std::string& _key, const std::string& _defaultValue) = 0;
  virtual void removeValueAsync(const std::string& _key) = 0;
  virtual std::optional<std::string> getSharedPrefsValue(const std::string& _key) = 0;

  virtual void requestDeviceId() = 0;
  virtual void requestInstallReferer() = 0;
  virtual bool containsDataInPackage(const std::string& _data) = 0;
  // Megabytes.
  virtual int getCurrentlyUsedMemory() = 0;
  virtual int getTotalAvailableMemory() = 0;

  // Trackers cross as the JSON text of one InstallTrackerData, or of an array of them.
  virtual void saveInstallTrackerData(const std::string& _json) = 0;
  virtual std::string getInstallTrackerByTarget(const std::string& _target) = 0;
  virtual void removeInstallTrackerByTarget(const std::string& _target) = 0;
  virtual void removeInstallTrackerBySource(const std::string& _source) = 0;
  virtual void removeInstallTrackerOlderThan(int64_t _unixSeconds) = 0;
};

}  // namespace sdk
