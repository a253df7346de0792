/*
 * Gives each debuggable service a switch that sets its saved test mode and shows or hides its log
 * rows. Switches and log rows do not hold each other; they meet through two static lists and the
 * service number they share. The page creates the switches from ConsoleHooks, for services known
 * now and those added later.
 */
#include "sdk/devtools/pages/logs/content_sdk_debugging.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "platform/text/enum_names.h"
#include "sdk/core/store/saved_data.h"

namespace sdk {

using ServiceName = SDKDebug::ServiceName;

void SDKDebuggingEntry::Init(int _filter) {
  instances.Add(*this);
  filter = _filter;
  textTitle->SetText(platform::EnumName(ServiceName(filter)));
  // Starts from the service's present test mode, so the switch agrees with it from the beginning.
  isEnabled = SDKDebug::IsServiceInTestMode(ServiceName(filter));
  ShowState();
  btn->OnClick.Add(this, &SDKDebuggingEntry::Switch);
}

bool SDKDebuggingEntry::IsServiceEnabled(int _filter) {
  bool isOn = false;
  for (const engine::Ref<SDKDebuggingEntry>& entry : instances.Get()) {
    // No early exit: if several switches share a number, the last one in the list decides.
    if (entry->filter == _filter) isOn = entry->isEnabled;
  }
  return isOn;
}

void SDKDebuggingEntry::Switch() {
  isEnabled = !isEnabled;
  SavedData::SetInt(SDKDebug::TestModeKey(ServiceName(filter)), isEnabled);
  ShowState();
  // Reaches the rows that exist already; later ones ask for the switch's state in their Init.
  SDKDebuggingLogEntry::SetAllActive(filter, isEnabled);
}

void SDKDebuggingEntry::ShowState() {
  textButton->SetText(isEnabled ? "Enabled" : "Disabled");
  img->SetColor(isEnabled ? engine::Color::GREEN : engine::Color::RED);
}

void SDKDebuggingLogEntry::Init(int _filter) {
  filter = _filter;
  GetObject().SetActive(SDKDebuggingEntry::IsServiceEnabled(filter));
  // Listed even when it has just been hidden, as SetAllActive must find it to show it again.
  instances.Add(*this);
}

void SDKDebuggingLogEntry::SetAllActive(int _filter, bool _active) {
  for (const engine::Ref<SDKDebuggingLogEntry>& row : instances.Get()) {
    if (row->filter == _filter) row->GetObject().SetActive(_active);
  }
}

void ContentSDKDebugging::Init() {
  // Only the first page stays. A second one would add another switch for each service.
  if (instance) return DestroyComponent();
  instance = this;
  GenerateEntries();
  // Subscribed after the known services have their rows, to catch the ones that are added from now
  // on.
  ConsoleHooks::OnDebugServiceAdded.Add(this, &ContentSDKDebugging::InitDebugEntry);
}

void ContentSDKDebugging::OnEnable() { scroll_rect->SetHorizontalPosition(0); }

void ContentSDKDebugging::GenerateEntries() {
  for (const ServiceName service : ConsoleHooks::debugServices) InitDebugEntry(service);
}

void ContentSDKDebugging::InitDebugEntry(ServiceName _service) {
  engine::Clone(row_template, tList).Init(static_cast<int>(_service));
}

}  // namespace sdk
