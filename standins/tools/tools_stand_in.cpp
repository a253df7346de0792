/*
 * Imitates the tools plug-in with a JSON file for shared storage and posted events for its
 * replies. Storage operations go through Read and Change, which load the file anew and keep
 * nothing in memory between calls. The asynchronous variants do the same work at once and then
 * report through Answer, which wraps the result for Send. Send posts to the application, so the
 * listener is not called from inside the request. The stall watch is a check that keeps posting
 * itself.
 */
#include "standins/tools/tools_stand_in.h"

#include <fmt/format.h>

#include "engine/content/content_files.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "platform/crypto/crypto.h"
#include "platform/files/files.h"
#include "platform/files/folders.h"
#include "platform/json/records.h"
#include "platform/preferences/preferences.h"
#include "platform/system/device.h"
#include "platform/text/strings.h"
#include "sdk/core/tools/quor_tools.h"

namespace standins {
namespace {

using sdk::InstallTrackerData;
using sdk::QuorTools;
using sdk::QuorToolsAsyncData;

constexpr char MANIFEST[] = "sdk/manifest.xml";

std::filesystem::path SharedFilePath() {
  return platform::Folders::PersistentData() / "no_backup" / "shared_storage.json";
}

}  // namespace

// A missing or unparsable file counts as an empty record, which is also the state before the first
// write.
ToolsStandIn::SharedFile ToolsStandIn::Read() {
  return platform::TryFromJson<SharedFile>(platform::TryReadFile(SharedFilePath()).value_or("")).value_or(SharedFile());
}

// Comparing the JSON before and after avoids a write when nothing changed, such as on removing an
// absent key. A failed write is logged and the caller goes on without knowing, but whatever
// `_change` throws reaches the caller before the file is touched.
void ToolsStandIn::Change(const std::function<void(SharedFile&)>& _change) {
  SharedFile file = Read();
  const std::string before = platform::ToJson(file);
  _change(file);
  const std::string after = platform::ToJson(file);
  try {
    if (after != before) platform::WriteFileAtomically(SharedFilePath(), after);
  } catch (const platform::FileError& _error) {
    engine::Log::Warning(_error.what());
  }
}

void ToolsStandIn::Send(const std::string& _key, const std::optional<std::string>& _value) {
  // Without a listener the event is dropped, not kept for one that is set later.
  if (!listener) return;
  // The text is built now, and the listener is held by a shared pointer. The event therefore goes
  // to the listener of this moment, even if another has replaced it by the time it is delivered.
  engine::Application::Post([target = listener, text = platform::ToJson(sdk::QuorToolsEventData{_key, _value})] {
    target->sendToEngine(text);
  });
}

void ToolsStandIn::Answer(const char* _operation, const std::string& _key, const std::string& _value) {
  calls.Add(fmt::format("{}ValueAsync", _operation));
  // The data is JSON inside JSON: the inner document travels as the text value of the outer event,
  // so the receiver parses twice.
  Send(QuorTools::EVENT_ON_RECEIVED_VALUE_ASYNC, platform::ToJson(QuorToolsAsyncData{_operation, _key, _value}));
}

void ToolsStandIn::initAnrWatchdog(int _timeoutMilliseconds) {
  calls.Add(fmt::format("initAnrWatchdog {}", _timeoutMilliseconds));
  // The cast comes before the division to keep the fraction: 2500 ms gives 2.5 s, where integers
  // would give 2.
  WatchForStalls(static_cast<float>(_timeoutMilliseconds) / 1000);
}

// A report could not be delivered before the stall has ended, so the frame after it is soon enough to notice one.
void ToolsStandIn::WatchForStalls(float _timeoutSeconds) {
  using engine::Time;
  engine::Application::Post(engine::Callback<>(this, [this, _timeoutSeconds] {
    // After the background or a full-screen ad the real gap is long too, but the game's own frame is not.
    if (Time::Delta() >= Time::MAX_DELTA && Time::RealDelta() > _timeoutSeconds) {
      Send(QuorTools::EVENT_ON_RECEIVED_ANR, fmt::format("The main thread stalled for {:.1f} s.", Time::RealDelta()));
    }
    // Post defers the next check, so this repeats without nesting calls.
    WatchForStalls(_timeoutSeconds);
  }));
}

void ToolsStandIn::setValue(const std::string& _key, const std::string& _value) {
  Change([&](SharedFile& _file) { _file.values[_key] = _value; });
}

std::string ToolsStandIn::getValue(const std::string& _key, const std::string& _defaultValue) {
  const SharedFile file = Read();
  // A stored empty text is returned as it is; the default is for a key that is absent.
  return file.values.contains(_key) ? file.values.at(_key) : _defaultValue;
}

void ToolsStandIn::removeValue(const std::string& _key) {
  Change([&](SharedFile& _file) { _file.values.erase(_key); });
}

void ToolsStandIn::setValueAsync(const std::string& _key, const std::string& _value) {
  setValue(_key, _value);
  // The answer follows even if the write failed, since Change does not pass that on.
  Answer(QuorToolsAsyncData::EVENT_SET, _key, "");
}

void ToolsStandIn::getValueAsync(const std::string& _key, const std::string& _defaultValue) {
  // The value is read now, so a change made before the event is delivered does not show in it.
  Answer(QuorToolsAsyncData::EVENT_GET, _key, getValue(_key, _defaultValue));
}

void ToolsStandIn::removeValueAsync(const std::string& _key) {
  removeValue(_key);
  Answer(QuorToolsAsyncData::EVENT_REMOVE, _key, "");
}

// This reads the game's own preferences, not the shared file. An absent key gives nullopt, which
// keeps it apart from an empty value.
std::optional<std::string> ToolsStandIn::getSharedPrefsValue(const std::string& _key) {
  if (!platform::Preferences::HasKey(_key)) return std::nullopt;
  return platform::Preferences::GetString(_key);
}

void ToolsStandIn::requestDeviceId() {
  calls.Add("requestDeviceId");
  Change([](SharedFile& _file) {
    // The identifier is made on the first request and kept in the file, so later requests and
    // launches report the same one.
    if (_file.appSetId.empty()) _file.appSetId = platform::NewGuid();
  });
  Send(QuorTools::EVENT_ON_RECEIVED_DEVICE_APP_SET_ID, Read().appSetId);
}

void ToolsStandIn::requestInstallReferer() {
  calls.Add("requestInstallReferer");
  Send(QuorTools::EVENT_ON_RECEIVED_INSTALL_REFERER, installReferrer);
}

// A plain search in the manifest's raw text, without parsing the XML, so a match may lie anywhere
// in it. Without a manifest the result is false.
bool ToolsStandIn::containsDataInPackage(const std::string& _data) {
  const std::optional<std::string> manifest = platform::TryReadFile(engine::ContentFiles::Find(MANIFEST).value_or(""));
  return manifest && platform::Contains(*manifest, _data);
}

// An override of 0 counts as set. The machine is asked in either case, because value_or evaluates
// its argument first.
int ToolsStandIn::getCurrentlyUsedMemory() { return usedMemory.value_or(platform::Device::UsedMemoryMegabytes()); }
int ToolsStandIn::getTotalAvailableMemory() { return totalMemory.value_or(platform::Device::TotalMemoryMegabytes()); }

void ToolsStandIn::saveInstallTrackerData(const std::string& _json) {
  // Entries are appended without a check for duplicates, so one target can have several.
  Change([&](SharedFile& _file) { _file.trackers.push_back(platform::FromJson<InstallTrackerData>(_json)); });
}

std::string ToolsStandIn::getInstallTrackerByTarget(const std::string& _target) {
  std::vector<InstallTrackerData> trackers = Read().trackers;
  // This filters a copy, so the file keeps the others. If nothing matches, the result is an empty
  // list.
  std::erase_if(trackers, [&](const InstallTrackerData& _tracker) { return _tracker.target != _target; });
  return platform::ToJson(trackers);
}

void ToolsStandIn::RemoveTrackers(const std::function<bool(const InstallTrackerData&)>& _isRemoved) {
  Change([&](SharedFile& _file) { std::erase_if(_file.trackers, _isRemoved); });
}

void ToolsStandIn::removeInstallTrackerByTarget(const std::string& _target) {
  RemoveTrackers([&](const InstallTrackerData& _tracker) { return _tracker.target == _target; });
}

void ToolsStandIn::removeInstallTrackerBySource(const std::string& _source) {
  RemoveTrackers([&](const InstallTrackerData& _tracker) { return _tracker.source == _source; });
}

void ToolsStandIn::removeInstallTrackerOlderThan(int64_t _unixSeconds) {
  // The limit itself is kept: with 100 given, a tracker of 99 goes and one of 100 stays.
  RemoveTrackers([&](const InstallTrackerData& _tracker) { return _tracker.timestamp < _unixSeconds; });
}

}  // namespace standins
