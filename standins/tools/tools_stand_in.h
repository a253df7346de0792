#pragma once

#include <map>
#include <vector>

#include "engine/core/tracked.h"
#include "sdk/core/tools/install_data.h"
#include "sdk/core/tools/tools_plugin.h"
#include "standins/journal.h"

namespace standins {

// Stands in for the maker's tools plug-in. What the apps of a device would share is kept in one file of the data
// folder, where snapshots leave it alone, and the memory figures are the machine's.
class ToolsStandIn : public sdk::ToolsPlugin, public engine::Tracked {
 public:
  void setEventObjectName(const std::string& _name) override { calls.Add("setEventObjectName " + _name); }
  void setEventDispatcherListener(std::shared_ptr<sdk::IEngineListener> _listener) override {
    listener = std::move(_listener);
  }
  void init() override { calls.Add("init"); }
  void initAnrWatchdog(int _timeoutMilliseconds) override;
  void setDebugMode(bool _isEnabled) override { calls.Add(_isEnabled ? "setDebugMode true" : "setDebugMode false"); }
  void setProductionAppId(const std::string& _id) override { calls.Add("setProductionAppId " + _id); }
  void setPlatformName(const std::string& _name) override { calls.Add("setPlatformName " + _name); }

  void setValue(const std::string& _key, const std::string& _value) override;
  std::string getValue(const std::string& _key, const std::string& _defaultValue) override;
  void removeValue(const std::string& _key) override;
  void setValueAsync(const std::string& _key, const std::string& _value) override;
  void getValueAsync(const std::string& _key, const std::string& _defaultValue) override;
  void removeValueAsync(const std::string& _key) override;
  std::optional<std::string> getSharedPrefsValue(const std::string& _key) override;

  void requestDeviceId() override;
  void requestInstallReferer() override;
  bool containsDataInPackage(const std::string& _data) override;
  int getCurrentlyUsedMemory() override;
  int getTotalAvailableMemory() override;

  void saveInstallTrackerData(const std::string& _json) override;
  std::string getInstallTrackerByTarget(const std::string& _target) override;
  void removeInstallTrackerByTarget(const std::string& _target) override;
  void removeInstallTrackerBySource(const std::string& _source) override;
  void removeInstallTrackerOlderThan(int64_t _unixSeconds) override;

  // Sends any event, on a later frame.
  void Send(const std::string& _key, const std::optional<std::string>& _value);

  // The answer to the referrer request.
  std::optional<std::string> installReferrer = "utm_source=store&utm_medium=organic";
  // Megabytes, in place of the machine's.
  std::optional<int> usedMemory;
  std::optional<int> totalMemory;
  // Without the keys and values of the storage.
  Journal<> calls;

 private:
  struct SharedFile {
    std::string appSetId;
    std::map<std::string, std::string> values;
    std::vector<sdk::InstallTrackerData> trackers;
    BOOST_DESCRIBE_CLASS(SharedFile, (), (appSetId, values, trackers), (), ())
  };

  // The file is read anew for each operation, as another app may have written it.
  static SharedFile Read();
  static void Change(const std::function<void(SharedFile&)>& _change);
  static void RemoveTrackers(const std::function<bool(const sdk::InstallTrackerData&)>& _isRemoved);
  void Answer(const char* _operation, const std::string& _key, const std::string& _value);
  void WatchForStalls(float _timeoutSeconds);

  std::shared_ptr<sdk::IEngineListener> listener;
};

}  // namespace standins
