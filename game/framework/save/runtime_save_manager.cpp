/*
 * Turns the stored pairs into the save file and back, as binary records with optional encryption
 * or as JSON. Reading deciphers and then decodes; writing encodes and then enciphers. A flag
 * remembers that an unreadable file still occupies the save's path, and as long as it is set no
 * save is written.
 */
#include "game/framework/save/runtime_save_manager.h"

#include "game/framework/data/json_converter.h"
#include "game/framework/save/encryption.h"
#include "game/framework/save/file_manager.h"

namespace Prototypes {

using Encryption::EncryptionComponentsStorage;
using Encryption::EncryptionManager;

void RuntimeSaveManager::Init() {
  // Comes before the base class's Init, so that a load started there uses the key file as it is on
  // disk now.
  EncryptionComponentsStorage::ForgetComponents();
  isUnreadableFileInPlace = false;
  AutoSaveSaver::Init();
}

void RuntimeSaveManager::PrepareSaveFileContentDictionary() {
  try {
    Load(FileManager::ReadBinary(GetPathToSaveFile()));
  } catch (const std::runtime_error& error) {
    Log::Error(fmt::format("Error reading file: {}", error.what()));
    // Set before the attempt to move the file, so that if the move fails, the next save tries it
    // again.
    isUnreadableFileInPlace = true;
    TrySetUnreadableFileAside();
  }
}

void RuntimeSaveManager::Load(const std::string& _file) {
  // An empty file counts as an empty store, not as an unreadable one, and is neither deciphered
  // nor parsed.
  if (_file.empty()) return;
  if (USE_BINARY_FORMAT) {
    // The whole file is decoded before the first insert, so one that fails midway adds nothing to
    // the dictionary.
    const auto pairs = FileManager::ConvertFromBinary(USE_ENCRYPTION ? EncryptionManager::Decrypt(_file) : _file);
    saveFileContentDictionary.insert(pairs.begin(), pairs.end());
  } else {
    const SaveDataList list = *JsonConverter::FromJson<SaveDataList>(_file);
    for (const SaveData& pair : list.List) saveFileContentDictionary.emplace(pair.Key, pair.Data);
  }
}

bool RuntimeSaveManager::SaveContentDictionaryToFile() {
  if (!TrySetUnreadableFileAside()) return false;
  if (USE_BINARY_FORMAT) return WriteBinary();

  SaveDataList list;
  for (const auto& [key, data] : saveFileContentDictionary) list.List.push_back({key, data});
  return FileManager::OverrideFileContent(GetPathToSaveFile(), JsonConverter::ToJson(list));
}

bool RuntimeSaveManager::WriteBinary() {
  if (USE_ENCRYPTION && !EncryptionComponentsStorage::TryStoreComponents()) return false;
  try {
    const std::string plain =
        FileManager::ConvertToBinary({saveFileContentDictionary.begin(), saveFileContentDictionary.end()});
    FileManager::OverrideBinaryFileContent(GetPathToSaveFile(),
                                           USE_ENCRYPTION ? EncryptionManager::Encrypt(plain) : plain);
    return true;
  } catch (const std::runtime_error& error) {
    Log::Error(fmt::format("Error overriding file content: {}", error.what()));
    return false;
  }
}

bool RuntimeSaveManager::TrySetUnreadableFileAside() {
  if (!isUnreadableFileInPlace) return true;
  try {
    // If the file has disappeared meanwhile, there is nothing to move and the path is free.
    if (IsSaveFileExist()) {
      Log::Error("The unreadable save was set aside as " + FileManager::SetAside(GetPathToSaveFile()).string());
    }
    // Reached only if the move did not throw; otherwise the flag stays set and the result is
    // false.
    isUnreadableFileInPlace = false;
  } catch (const std::runtime_error& error) {
    Log::Error(fmt::format("The unreadable save cannot be set aside, so nothing is saved: {}", error.what()));
  }
  return !isUnreadableFileInPlace;
}

}  // namespace Prototypes
