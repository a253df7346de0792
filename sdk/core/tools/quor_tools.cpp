#include "sdk/core/tools/quor_tools.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "platform/json/records.h"
#include "sdk/core/analytics/quor_trace.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/config/sdk_settings.h"
#include "sdk/core/runtime/plugin.h"
#include "sdk/core/runtime/sdk_debug.h"
#include "sdk/core/store/saved_data.h"
#include "sdk/core/system/system_utils.h"

namespace sdk {
namespace {

constexpr double TRACKER_LIFETIME_HOURS = 72;

std::unique_ptr<IQuorToolsNativeBridge> MakeBridge() {
  if (ToolsPlugin* plugin = Plugin<ToolsPlugin>::Get()) return std::make_unique<QuorToolsAndroid>(*plugin);
  return std::make_unique<IQuorToolsNativeBridge>();
}

}  // namespace

void QuorTools::OnCreate() {
  if (instance) {
    if (&instance->GetObject() != &GetObject()) GetObject().Destroy();
    return;
  }
  instance = this;
  GetObject().KeepAcrossScenes();
  quorTools = MakeBridge();
  storage.emplace(*this, *quorTools, SdkSettings::Current().sharedStorage);
  quorTools->Init(GetName());
  SetPlatformName(PlatformUtils::GetCurrentPlatformName());
  SetProductionAppId(AppConfig::production_app_id());
  InitInstallTracker();
}

void QuorTools::OnFirstFrame() {
  if (instance != this) return;
  SDKDebug::InitDebugService(SDKDebug::ServiceName::QuorTools);
  if (SDKDebug::IsServiceInTestMode(SDKDebug::ServiceName::QuorTools)) SetDebugMode(true);
}

void QuorTools::OnReceiveNativeEvent(const std::string& _text) {
  if (_text.empty()) return;
  const auto event = platform::FromJson<QuorToolsEventData>(_text);
  if (event.key) TryInvokeEvent(*event.key, event.value);
}

void QuorTools::TryInvokeEvent(const std::string& _key, const std::optional<std::string>& _value) {
  const std::string text = _value.value_or("");
  if (_key == EVENT_ON_RECEIVED_DEVICE_APP_SET_ID) {
    onReceivedDeviceAppSetId.Raise(text);
  } else if (_key == EVENT_ON_RECEIVED_INSTALL_REFERER) {
    onReceivedInstallReferer.Raise(InstallRefererData::ParseAndCache(_value));
  } else if (_key == EVENT_ON_RECEIVED_VALUE_ASYNC) {
    if (!_value) return engine::Log::Error("Failed invoking '" + _key + "' event. Too few event arguments provided.");
    if (instance) instance->storage->Receive(platform::FromJson<QuorToolsAsyncData>(text));
  } else if (_key == EVENT_ON_RECEIVED_ANR) {
    onReceivedANR.Raise(text);
  } else {
    engine::Log::Warning(fmt::format("Event not registered. Received Key = {}, Values = {}.", _key, text));
  }
}

void QuorTools::RequestInstallReferer() {
  if (const auto cached = InstallRefererData::TryGetFromSavedData()) {
    onReceivedInstallReferer.Raise(*cached);
  } else {
    quorTools->RequestInstallReferer();
  }
}

std::vector<InstallTrackerData> QuorTools::GetInstallTrackerByTarget(const std::string& _target) {
  using Trackers = std::vector<InstallTrackerData>;
  return platform::TryFromJson<Trackers>(quorTools->GetInstallTrackerByTarget(_target)).value_or(Trackers());
}

void QuorTools::SendEvent(const InstallTrackerData& _data) { QuorTraceListener::TrackInstall(_data); }

void QuorTools::InitInstallTracker() {
  if (!SavedData::first_run()) return;
  RemoveInstallTackerOlderThan(platform::Clock::UtcNow().AddHours(-TRACKER_LIFETIME_HOURS).UnixSeconds());
  const std::vector<InstallTrackerData> trackers = GetInstallTrackerByTarget(SystemUtils::GetBundleID());
  if (!trackers.empty()) SendEvent(trackers.front());
  RemoveInstallTackerByTarget(SystemUtils::GetBundleID());
}

}  // namespace sdk
