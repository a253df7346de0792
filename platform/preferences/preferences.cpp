/*
 * Holds the store as one map in memory, filled from a JSON file by the first call that needs it.
 * Setters change the map and mark it; Flush turns it into text and queues the write. Changes that
 * were not flushed are lost in Unload.
 */
#include "platform/preferences/preferences.h"

#include <map>
#include <optional>

#include "platform/files/files.h"
#include "platform/files/folders.h"
#include "platform/json/records.h"
#include "platform/tasks/workers.h"
#include "platform/text/numbers.h"

namespace platform {
namespace {

using Values = std::map<std::string, std::string>;
// One lane for all writes, so an older text cannot overwrite a newer one.
constexpr char WRITE_LANE[] = "preferences";

std::optional<Values> loaded;
bool hasChanges = false;

std::filesystem::path FilePath() { return Folders::PersistentData() / "no_backup" / "preferences.json"; }

Values& Loaded() {
  // If the read yields nothing, the empty text fails to parse and an empty map results.
  if (!loaded) loaded = TryFromJson<Values>(TryReadFile(FilePath()).value_or("")).value_or(Values());
  return *loaded;
}

}  // namespace

bool Preferences::HasKey(const std::string& _key) { return Loaded().contains(_key); }

std::string Preferences::GetString(const std::string& _key, std::string_view _default) {
  const auto found = Loaded().find(_key);
  return found != Loaded().end() ? found->second : std::string(_default);
}

int Preferences::GetInt(const std::string& _key, int _default) { return ParseInt(GetString(_key)).value_or(_default); }

void Preferences::SetString(const std::string& _key, std::string_view _value) {
  const auto [entry, isNew] = Loaded().try_emplace(_key);
  // A new entry starts out empty, so storing "" under a new key shows as a change only through
  // isNew.
  hasChanges |= isNew || entry->second != _value;
  entry->second = _value;
}

void Preferences::SetInt(const std::string& _key, int _value) { SetString(_key, std::to_string(_value)); }
void Preferences::DeleteKey(const std::string& _key) { hasChanges |= Loaded().erase(_key) > 0; }

void Preferences::DeleteAll() {
  loaded = Values();
  hasChanges = true;
}

void Preferences::Flush() {
  if (!std::exchange(hasChanges, false)) return;
  // The text is made here, on the calling thread, so the job never touches the map.
  Workers::RunInOrder(WRITE_LANE, [path = FilePath(), text = ToJson(Loaded())] { WriteFileAtomically(path, text); });
}

void Preferences::Unload() {
  // Waiting comes first, or the next load could read the file before the queued write.
  Workers::WaitForLane(WRITE_LANE);
  loaded.reset();
  hasChanges = false;
}

}  // namespace platform
