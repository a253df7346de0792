/*
 * Gives the game static access to one saver object, which the singleton instance owns. Typed
 * values are converted to text and pass through SetString and GetString. Access is split in two:
 * Read hands out the saver as it is, while Change also advances the revision that tells caches
 * their values may be outdated. Application and snapshot events trigger the writing of pending
 * changes and the reload.
 */
#include "game/framework/save/save_manager.h"

#include <limits>

#include "engine/core/application.h"
#include "game/framework/save/runtime_save_manager.h"
#include "game/framework/save/string_array_saver.h"
#include "platform/text/numbers.h"
#include "sdk/devtools/snapshots/game_snapshot_controller.h"

namespace Prototypes {
namespace {

using platform::DateTime;

constexpr StringArraySaver stringArraySaver(SaveManager::SAVED_DATA_SEPARATION_SIGN);

}  // namespace

// The constructor and destructor are defined here because the header only declares ISaver, and the
// unique_ptr needs the full type to delete it.
SaveManager::SaveManager() = default;

SaveManager::~SaveManager() = default;

void SaveManager::OnCreate() {
  Singleton::OnCreate();
  // An object that is not the singleton instance gets no saver and no event handlers, which is why
  // OnDestroy checks the pointer.
  if (!IsInstance()) return;
  saver = std::make_unique<RuntimeSaveManager>();
  // Needs the saver from the line above, as it reaches it through the instance.
  ReloadFromDisk();

  // These events follow the components' own hooks, so whatever those saved is written too.
  Application::OnPause.Add(this, WritePendingChanges);
  Application::OnQuit.Add(this, WritePendingChanges);

  // Brings the file up to date before a snapshot starts.
  sdk::GameSnapshotController::SnapshotStartingEvent.Add(this, WritePendingChanges);
  // Otherwise the next autosave would put the old progress back, under the old key.
  sdk::GameSnapshotController::SavedDataReplacedEvent.Add(this, ReloadFromDisk);
}

void SaveManager::OnDestroy() {
  if (saver) saver->PrepareForDestruction();
}

ISaver& SaveManager::Change() {
  // Counts calls, not real differences: setting the same value again also advances it. The
  // returned saver should be used at once, since later changes through a kept reference would not
  // be counted.
  ++revision;
  return Read();
}

bool SaveManager::HasKey(std::string_view _key) { return Read().HasKey(_key); }

void SaveManager::ClearKey(std::string_view _key) { Change().ClearKey(_key); }

void SaveManager::ClearAllKeys() { Change().ClearAllKeys(); }

void SaveManager::SetString(std::string_view _key, std::string_view _value) { Change().SetString(_key, _value); }

std::string SaveManager::GetString(std::string_view _key, std::string_view _defaultValue) {
  return Read().GetString(_key, _defaultValue);
}

void SaveManager::SetInt(std::string_view _key, int _value) { SetString(_key, std::to_string(_value)); }

int SaveManager::GetInt(std::string_view _key, int _defaultValue) {
  // A missing key gives an empty text, so it takes the same way to the default as a malformed
  // number.
  return platform::ParseInt(GetString(_key)).value_or(_defaultValue);
}

void SaveManager::SetDateTime(std::string_view _key, DateTime _dateTime) { SetString(_key, _dateTime.ToString()); }

DateTime SaveManager::GetDateTime(std::string_view _key, DateTime _defaultValue) {
  return DateTime::TryParse(GetString(_key)).value_or(_defaultValue);
}

void SaveManager::SetStringsArray(std::string_view _key, const std::vector<std::string>& _stringsArray) {
  stringArraySaver.Save(_key, _stringsArray);
}

std::vector<std::string> SaveManager::GetStringsArray(std::string_view _key) { return stringArraySaver.Load(_key); }

void SaveManager::AddStringToArray(std::string_view _key, const std::string& _stringToAdd) {
  stringArraySaver.AddStrings(_key, {_stringToAdd});
}

void SaveManager::AddStringToArray(std::string_view _key, const std::vector<std::string>& _stringsToAdd) {
  stringArraySaver.AddStrings(_key, _stringsToAdd);
}

void SaveManager::RemoveStringFromArray(std::string_view _key, std::string_view _stringToRemove) {
  stringArraySaver.RemoveString(_key, _stringToRemove);
}

// Uses Read because writing alters no value, so caches stay valid.
void SaveManager::WritePendingChanges() { Read().WritePendingChanges(); }

// Goes through Change because the values on disk may differ from those in memory.
void SaveManager::ReloadFromDisk() { Change().Init(); }

int IdGenerator::GetNextId() const {
  // A missing key reads as 0 and gives 1. The cap is applied before adding, so a stored 2147483647
  // becomes 2147483646 and then 2147483647 instead of overflowing.
  const int id = std::min(SaveManager::GetInt(saveKey), std::numeric_limits<int>::max() - 1) + 1;
  SaveManager::SetInt(saveKey, id);
  return id;
}

std::optional<DateTime> FromStringConverter::TryGetDateTimeFromString(std::string_view _dateString, bool _debugError) {
  const std::optional<DateTime> date = DateTime::TryParse(_dateString);
  // The flag only controls the logging; the caller gets an empty result for a bad date either way.
  if (!date && _debugError) Log::Error(fmt::format("Invalid date time format. {}", _dateString));
  return date;
}

}  // namespace Prototypes
