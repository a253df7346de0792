/*
 * Keeps the map of texts and its changed flag in step with the save file. A set marks the map as
 * changed and leaves the moment of writing to a hook, while the clears write straight away. The
 * auto-saving kind empties that hook and writes from Update instead, so its PrepareForDestruction
 * must run to bring the last changes to the file.
 */
#include "game/framework/save/saver.h"

#include "game/framework/save/file_manager.h"
#include "platform/files/folders.h"

namespace Prototypes {

void SaverBase::Init() {
  saveFileContentDictionary.clear();
  isSaveFilesDictionaryChanged = false;
  if (IsSaveFileExist()) PrepareSaveFileContentDictionary();
  // Asked again, because a file that could not be read has just been set aside.
  if (!IsSaveFileExist()) FileManager::CreateFile(GetPathToSaveFile());
}

std::string SaverBase::GetString(std::string_view _key, std::string_view _defaultValue) const {
  const auto entry = saveFileContentDictionary.find(_key);
  return entry == saveFileContentDictionary.end() ? std::string(_defaultValue) : entry->second;
}

void SaverBase::SetString(std::string_view _key, std::string_view _value) {
  const auto [entry, isNew] = saveFileContentDictionary.try_emplace(std::string(_key));
  // A new key gets past this test even with an empty value, which would equal the empty text that
  // try_emplace has just put there.
  if (!isNew && entry->second == _value) return;
  entry->second = _value;
  isSaveFilesDictionaryChanged = true;
  TrySaveContentDictionaryToFile();
}

void SaverBase::ClearKey(std::string_view _key) {
  // An absent key costs no write. A removed one takes the pending sets to the file with it.
  if (saveFileContentDictionary.erase(std::string(_key)) > 0) WriteNow();
}

void SaverBase::ClearAllKeys() {
  saveFileContentDictionary.clear();
  WriteNow();
}

void SaverBase::WritePendingChanges() {
  if (isSaveFilesDictionaryChanged) WriteNow();
}

// A failed write leaves the flag set, so the next WritePendingChanges tries again.
void SaverBase::WriteNow() { isSaveFilesDictionaryChanged = !SaveContentDictionaryToFile(); }

std::filesystem::path SaverBase::GetPathToSaveFile() const {
  return platform::Folders::PersistentData() / GetSaveFileName();
}

bool SaverBase::IsSaveFileExist() const { return FileManager::IsFileExist(GetPathToSaveFile()); }

void AutoSaveSaver::Init() {
  SaverBase::Init();
  UpdateAutoSaveTimer();
  SetClassUpdateState(true);
}

void AutoSaveSaver::PrepareForDestruction() {
  SetClassUpdateState(false);
  WritePendingChanges();
}

void AutoSaveSaver::Update() {
  if (!CanAutoSave()) return;
  // Restarted whatever the write brings, so a failed one is retried after an interval and not in
  // every frame. With an interval of 1, a write at 10 holds the next back until 11, but a first
  // change at 15 goes out in the next Update.
  UpdateAutoSaveTimer();
  WritePendingChanges();
}

}  // namespace Prototypes
