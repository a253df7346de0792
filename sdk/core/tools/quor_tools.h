#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "sdk/core/tools/install_data.h"
#include "sdk/core/tools/shared_storage.h"
#include "sdk/core/tools/tools_bridges.h"

namespace sdk {

// The SDK's way to the maker's tools plug-in: storage shared between apps, where the install came from, memory figures
// and a watchdog for stalls. The first of these components serves the whole process; the bootstrap must wake before it.
class QuorTools : public engine::Component {
 public:
  static constexpr char EVENT_ON_RECEIVED_DEVICE_APP_SET_ID[] = "receivedDeviceAppSetId";
  static constexpr char EVENT_ON_RECEIVED_INSTALL_REFERER[] = "receivedInstallReferer";
  static constexpr char EVENT_ON_RECEIVED_VALUE_ASYNC[] = "receivedAsyncValue";
  static constexpr char EVENT_ON_RECEIVED_ANR[] = "receivedANR";

  static engine::Ref<QuorTools> Instance() { return instance; }
  // Takes the JSON text of one of the plug-in's events. Throws platform::JsonError for any other text.
  static void OnReceiveNativeEvent(const std::string& _text);
  static void TryInvokeEvent(const std::string& _key, const std::optional<std::string>& _value);

  static inline engine::Event<const std::string&> onReceivedDeviceAppSetId;
  static inline engine::Event<const std::string&> onReceivedANR;
  static inline engine::Event<const InstallRefererData&> onReceivedInstallReferer;

  void SetDebugMode(bool _enabled) { quorTools->SetDebugMode(_enabled); }
  void SetPlatformName(const std::string& _name) { quorTools->SetPlatformName(_name); }
  void SetProductionAppId(const std::string& _id) { quorTools->SetProductionAppId(_id); }
  void RequestDeviceId() { quorTools->RequestDeviceId(); }
  // Whether the app's manifest holds the text.
  bool ContainsDataInPackage(const std::string& _data) { return quorTools->ContainsDataInPackage(_data); }
  // Megabytes, or -1 without a plug-in.
  int GetCurrentlyUsedMemory() { return quorTools->GetCurrentlyUsedMemory(); }
  int GetTotalAvailableMemory() { return quorTools->GetTotalAvailableMemory(); }
  std::string EncryptAES256(const std::string& _data) { return quorTools->encryptAES256(_data); }
  std::string DecryptAES256(const std::string& _data) { return quorTools->decryptAES256(_data); }
  std::optional<std::string> GetSharedPrefValue(const std::string& _key) {
    return quorTools->GetSharedPrefsValue(_key);
  }
  std::optional<std::string> GetSharedStoragePath() { return quorTools->GetSharedStoragePath(); }

  void SetValue(const std::string& _key, const std::string& _value) { storage->SetValue(_key, _value); }
  std::string GetValue(const std::string& _key, const std::string& _defaultValue) {
    return storage->GetValue(_key, _defaultValue);
  }
  void RemoveValue(const std::string& _key) { storage->RemoveValue(_key); }
  void SetValueAsync(const std::string& _key, const std::string& _value, engine::Callback<bool> _callback = {}) {
    storage->SetValueAsync(_key, _value, std::move(_callback));
  }
  void GetValueAsync(const std::string& _key, engine::Callback<const std::string&> _callback,
                     const std::string& _defaultValue) {
    storage->GetValueAsync(_key, std::move(_callback), _defaultValue);
  }

  // Raises onReceivedInstallReferer: at once when the answer is known from before, and otherwise when the plug-in gives
  // it.
  void RequestInstallReferer();
  std::vector<InstallTrackerData> GetInstallTrackerByTarget(const std::string& _target);
  void SaveInstallTracker(const InstallTrackerData& _data) { quorTools->SaveInstallTracker(_data); }
  void RemoveInstallTackerByTarget(const std::string& _target) { quorTools->RemoveInstallTackerByTarget(_target); }
  void RemoveInstallTackerBySource(const std::string& _source) { quorTools->RemoveInstallTackerBySource(_source); }
  void RemoveInstallTackerOlderThan(int64_t _unixSeconds) { quorTools->RemoveInstallTackerOlderThan(_unixSeconds); }
  // Reports the tracker to the telemetry service.
  static void SendEvent(const InstallTrackerData& _data);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void InitInstallTracker();

  static inline engine::Ref<QuorTools> instance;
  std::unique_ptr<IQuorToolsNativeBridge> quorTools;
  std::optional<SharedStorage> storage;
  BOOST_DESCRIBE_CLASS(QuorTools, (engine::Component), (), (), ())
};

}  // namespace sdk
