/*
 * Puts one interface in front of the native tools plug-in, so that callers need not know whether
 * the platform has one. The base class gives a harmless answer to each call, and a platform with
 * no plug-in uses it as it is. QuorToolsAndroid forwards its inline overrides straight to a
 * ToolsPlugin that it refers to but does not own. Direct getters return their answer, while the
 * requests and the Async calls return nothing and are answered later through the listener that the
 * plug-in was given.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/core/tools/tools_plugin.h"

namespace sdk {

struct InstallTrackerData;

// The platform's side of QuorTools. What is written here is the answer when no plug-in is there to give one.
class IQuorToolsNativeBridge {
 public:
  virtual ~IQuorToolsNativeBridge() = default;

  virtual void Init(const std::string& /*_eventObjectName*/) {}
  virtual void SetDebugMode(bool /*_enabled*/) {}
  virtual void SetValue(const std::string& /*_key*/, const std::string& /*_value*/) {}
  // The default comes back unchanged, so a caller can't tell a platform without a plug-in from a
  // key that was never stored.
  virtual std::string GetValue(const std::string& /*_key*/, const std::string& _defaultValue) { return _defaultValue; }
  virtual void RemoveValue(const std::string& /*_key*/) {}
  virtual bool ContainsDataInPackage(const std::string& /*_data*/) { return false; }
  virtual void RequestDeviceId() {}
  virtual void RequestInstallReferer() {}
  virtual void SetProductionAppId(const std::string& /*_id*/) {}
  virtual void SetPlatformName(const std::string& /*_name*/) {}
  // With no plug-in behind it no event follows, so code that waits for the answer to an
  // asynchronous call would wait for ever on this base version.
  virtual void GetValueAsync(const std::string& /*_key*/, const std::string& /*_defaultValue*/) {}
  virtual void SetValueAsync(const std::string& /*_key*/, const std::string& /*_value*/) {}
  virtual void RemoveValueAsync(const std::string& /*_key*/) {}
  virtual std::optional<std::string> GetSharedStoragePath() { return std::nullopt; }
  virtual std::string encryptAES256(const std::string& /*_data*/) { return {}; }
  virtual std::string decryptAES256(const std::string& /*_data*/) { return {}; }
  // No real amount is negative, so -1 keeps "unknown" apart from a true reading of 0. Check for it
  // before doing sums with the result.
  virtual int GetCurrentlyUsedMemory() { return -1; }
  virtual int GetTotalAvailableMemory() { return -1; }
  virtual std::optional<std::string> GetSharedPrefsValue(const std::string& /*_key*/) { return std::nullopt; }
  // An empty string is not valid JSON, so test for it before parsing the answer.
  virtual std::string GetInstallTrackerByTarget(const std::string& /*_target*/) { return {}; }
  virtual void SaveInstallTracker(const InstallTrackerData& /*_data*/) {}
  virtual void RemoveInstallTackerByTarget(const std::string& /*_target*/) {}
  virtual void RemoveInstallTackerBySource(const std::string& /*_source*/) {}
  virtual void RemoveInstallTackerOlderThan(int64_t /*_unixSeconds*/) {}
};

// The bridge of a platform that has no tools plug-in.
class QuorToolsIOS : public IQuorToolsNativeBridge {};

// A bridge that answers by itself, at once.
class QuorToolsDummy : public IQuorToolsNativeBridge {
 public:
  // Differs from the base: the passed default is ignored and the answer is an empty string.
  std::string GetValue(const std::string& /*_key*/, const std::string& /*_defaultValue*/) override { return {}; }
  void RequestDeviceId() override;
  void RequestInstallReferer() override;
  int GetCurrentlyUsedMemory() override;
  int GetTotalAvailableMemory() override;
};

// The bridge to the tools plug-in.
class QuorToolsAndroid : public IQuorToolsNativeBridge {
 public:
  // Milliseconds without a frame that count as not responding.
  static constexpr int WATCHDOG_TIMEOUT = 3000;

  // Only the reference is kept, so the plug-in must outlive this bridge.
  explicit QuorToolsAndroid(ToolsPlugin& _plugin) : nativeBridge(_plugin) {}

  void Init(const std::string& _eventObjectName) override;
  std::string GetValue(const std::string& _key, const std::string& _defaultValue) override;
  // The plug-in takes a tracker as JSON text, so this call can't hand its argument straight on as
  // the inline ones below do.
  void SaveInstallTracker(const InstallTrackerData& _data) override;

  void SetDebugMode(bool _enabled) override { nativeBridge.setDebugMode(_enabled); }
  void SetValue(const std::string& _key, const std::string& _value) override { nativeBridge.setValue(_key, _value); }
  void RemoveValue(const std::string& _key) override { nativeBridge.removeValue(_key); }
  bool ContainsDataInPackage(const std::string& _data) override { return nativeBridge.containsDataInPackage(_data); }
  void RequestDeviceId() override { nativeBridge.requestDeviceId(); }
  void RequestInstallReferer() override { nativeBridge.requestInstallReferer(); }
  void SetProductionAppId(const std::string& _id) override { nativeBridge.setProductionAppId(_id); }
  void SetPlatformName(const std::string& _name) override { nativeBridge.setPlatformName(_name); }
  // The value does not come back from this call. It arrives through the listener, as a
  // QuorToolsAsyncData inside an event.
  void GetValueAsync(const std::string& _key, const std::string& _defaultValue) override {
    nativeBridge.getValueAsync(_key, _defaultValue);
  }
  void SetValueAsync(const std::string& _key, const std::string& _value) override {
    nativeBridge.setValueAsync(_key, _value);
  }
  void RemoveValueAsync(const std::string& _key) override { nativeBridge.removeValueAsync(_key); }
  int GetCurrentlyUsedMemory() override { return nativeBridge.getCurrentlyUsedMemory(); }
  int GetTotalAvailableMemory() override { return nativeBridge.getTotalAvailableMemory(); }
  std::optional<std::string> GetSharedPrefsValue(const std::string& _key) override {
    return nativeBridge.getSharedPrefsValue(_key);
  }
  // The plug-in's JSON text is passed on unparsed, and may hold one tracker or an array of them.
  std::string GetInstallTrackerByTarget(const std::string& _target) override {
    return nativeBridge.getInstallTrackerByTarget(_target);
  }
  void RemoveInstallTackerByTarget(const std::string& _target) override {
    nativeBridge.removeInstallTrackerByTarget(_target);
  }
  void RemoveInstallTackerBySource(const std::string& _source) override {
    nativeBridge.removeInstallTrackerBySource(_source);
  }
  // The unit is seconds. A cutoff in milliseconds would be a thousand times too large and lie far
  // in the future, so even fresh trackers would count as older.
  void RemoveInstallTackerOlderThan(int64_t _unixSeconds) override {
    nativeBridge.removeInstallTrackerOlderThan(_unixSeconds);
  }

 private:
  ToolsPlugin& nativeBridge;
};

}  // namespace sdk
