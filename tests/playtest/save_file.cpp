/*
 * Reads and writes the game's save file directly, for setting up a launch and for checking what it
 * stored. Both ways wait for background tasks, as the writing may still be under way.
 */
#include "tests/playtest/save_file.h"

#include "game/framework/save/encryption.h"
#include "game/framework/save/file_manager.h"
#include "game/framework/save/runtime_save_manager.h"
#include "platform/files/files.h"
#include "platform/tasks/task.h"
#include "tests/playtest/driver.h"

namespace playtest {
namespace {

using Prototypes::RuntimeSaveManager;

constexpr double WRITE_PATIENCE_SECONDS = 10;

// A missing file, an empty one and an absent key all give nullopt.
std::optional<std::string> ReadSaved(const std::string& _key) {
  platform::Task::WaitForAll(WRITE_PATIENCE_SECONDS);
  const std::optional<std::string> file = platform::TryReadFile(RuntimeSaveManager().GetPathToSaveFile());
  if (!file || file->empty()) return std::nullopt;
  const std::string plain = Prototypes::Encryption::EncryptionManager::Decrypt(*file);
  for (const auto& [key, value] : Prototypes::FileManager::ConvertFromBinary(plain)) {
    if (key == _key) return value;
  }
  return std::nullopt;
}

}  // namespace

void SeedSave(const std::string& _key, const std::string& _value) {
  RuntimeSaveManager save;
  // Only the loading: the autosave needs a running game.
  save.SaverBase::Init();
  save.SetString(_key, _value);
  save.WritePendingChanges();
  // The value must be on disk before the game loads the file.
  platform::Task::WaitForAll(WRITE_PATIENCE_SECONDS);
}

void ExpectSaved(Driver& _driver, const std::string& _key, const std::string& _value) {
  constexpr double POLL_SECONDS = 0.25;
  // Ends only by the return or by Fail. Between looks the game runs on for a quarter of a second,
  // which gives it the chance to save.
  for (double waited = 0;; waited += POLL_SECONDS) {
    const std::optional<std::string> saved = ReadSaved(_key);
    if (saved == _value) return;
    if (waited >= Driver::PATIENCE) {
      _driver.Fail(saved ? fmt::format("the save has \"{}\" under {}", *saved, _key) : "the save has no key " + _key);
    }
    _driver.RunFor(POLL_SECONDS);
  }
}

}  // namespace playtest
