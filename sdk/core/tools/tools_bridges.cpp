#include "sdk/core/tools/tools_bridges.h"

#include "platform/json/records.h"
#include "platform/system/device.h"
#include "sdk/core/runtime/main_thread_executor.h"
#include "sdk/core/tools/quor_tools.h"

namespace sdk {

void IEngineListener::sendToEngine(const std::string& _data) const {
  if (listener) MainThreadExecutor::Execute(std::bind_front(listener, _data));
}

void QuorToolsDummy::RequestDeviceId() {
  QuorTools::TryInvokeEvent(QuorTools::EVENT_ON_RECEIVED_DEVICE_APP_SET_ID, "DummyDeviceId");
}
void QuorToolsDummy::RequestInstallReferer() {
  QuorTools::TryInvokeEvent(QuorTools::EVENT_ON_RECEIVED_INSTALL_REFERER, std::nullopt);
}
int QuorToolsDummy::GetCurrentlyUsedMemory() { return platform::Device::UsedMemoryMegabytes(); }
int QuorToolsDummy::GetTotalAvailableMemory() { return platform::Device::TotalMemoryMegabytes(); }

void QuorToolsAndroid::Init(const std::string& _eventObjectName) {
  nativeBridge.setEventObjectName(_eventObjectName);
  nativeBridge.setEventDispatcherListener(std::make_shared<IEngineListener>(QuorTools::OnReceiveNativeEvent));
  nativeBridge.init();
  nativeBridge.initAnrWatchdog(WATCHDOG_TIMEOUT);
}

std::string QuorToolsAndroid::GetValue(const std::string& _key, const std::string& _defaultValue) {
  const std::string value = nativeBridge.getValue(_key, _defaultValue);
  return value.empty() ? _defaultValue : value;
}

void QuorToolsAndroid::SaveInstallTracker(const InstallTrackerData& _data) {
  nativeBridge.saveInstallTrackerData(platform::ToJson(_data));
}

}  // namespace sdk
