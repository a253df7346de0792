/*
 * Provides the key and vector that encipher the save and keeps them in a small key file. Either
 * getter first makes sure that the pair is in memory, loading it from the file or, if that fails,
 * drawing a new pair and storing it. Encrypt and Decrypt fetch the pair through these getters on
 * each call, so after ForgetComponents the next use goes back to the file.
 */
#include "game/framework/save/encryption.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "game/framework/save/file_manager.h"
#include "platform/crypto/crypto.h"
#include "platform/files/files.h"
#include "platform/files/folders.h"

namespace Prototypes::Encryption {
namespace {

using engine::Log;
using Storage = EncryptionComponentsStorage;

// The key file is two of these: a 32-bit little-endian length, which can only be 16, and that many bytes.
constexpr size_t COMPONENT_BYTES = 16;
// The length is given because the text contains zero bytes; without it the view would end at the
// first one and be 1 byte long.
constexpr std::string_view LENGTH_PREFIX{"\x10\0\0\0", 4};
// 4 + 16 = 20 bytes, so the key's field starts at 0 and the vector's at 20, and a usable file has
// at least 40.
constexpr size_t FIELD_BYTES = LENGTH_PREFIX.size() + COMPONENT_BYTES;

std::string ReadComponent(std::string_view _file, size_t _offset) {
  // Must come before substr, which throws std::out_of_range for an offset past the end, and
  // LoadComponentsFromFile catches only FileError.
  if (_file.size() < _offset + FIELD_BYTES) throw platform::FileError("the key file ends too early");
  if (!_file.substr(_offset).starts_with(LENGTH_PREFIX)) throw platform::FileError("the key file holds a wrong length");
  return std::string(_file.substr(_offset + LENGTH_PREFIX.size(), COMPONENT_BYTES));
}

}  // namespace

// 128 bits make 16 bytes, the one length the key file's prefix allows, so the default sizes are
// tied to COMPONENT_BYTES.
std::string EncryptionComponentsGenerator::GenerateKey(int _keySize) { return platform::RandomBytes(_keySize / 8); }

std::string EncryptionComponentsGenerator::GenerateIV(int _blockSize) { return platform::RandomBytes(_blockSize / 8); }

const std::string& Storage::GetEncryptionKey() {
  TryPrepareEncryptionComponents();
  return encryptionKey;
}

const std::string& Storage::GetEncryptionIV() {
  TryPrepareEncryptionComponents();
  return encryptionIV;
}

void Storage::TryPrepareEncryptionComponents() {
  if (IsEncryptionComponentsPrepared()) return;
  if (!FileManager::IsFileExist(GetPathToStorageFile()) || !LoadComponentsFromFile()) GenerateComponentsFile();
}

std::filesystem::path Storage::GetPathToStorageFile() {
  return platform::Folders::PersistentData() / STORAGE_FILE_NAME;
}

bool Storage::TryStoreComponents() {
  const std::string wanted = fmt::format("{0}{1}{0}{2}", LENGTH_PREFIX, GetEncryptionKey(), GetEncryptionIV());
  const std::filesystem::path path = GetPathToStorageFile();
  try {
    if (FileManager::IsFileExist(path)) {
      // Bytes after the pair are ignored, just as they are on loading, and a file that already
      // matches is left untouched.
      if (platform::TryReadFile(path).value_or("").starts_with(wanted)) return true;
      Log::Warning("The key file was set aside as " + FileManager::SetAside(path).string());
    }
    platform::WriteFileAtomically(path, wanted, {.mode = platform::OWNER_ONLY});
    return true;
  } catch (const platform::FileError& error) {
    Log::Error(fmt::format("Error generating encryption components: {}", error.what()));
    return false;
  }
}

void Storage::ForgetComponents() {
  encryptionKey.clear();
  encryptionIV.clear();
}

bool Storage::LoadComponentsFromFile() {
  try {
    const std::string file = platform::ReadFile(GetPathToStorageFile());
    encryptionKey = ReadComponent(file, 0);
    // If this read throws, the key is already set but the vector is not; GenerateComponentsFile
    // then replaces both, so the halves never mix.
    encryptionIV = ReadComponent(file, FIELD_BYTES);
    return true;
  } catch (const platform::FileError& error) {
    Log::Error(fmt::format("Error loading encryption components: {}", error.what()));
    return false;
  }
}

void Storage::GenerateComponentsFile() {
  encryptionKey = EncryptionComponentsGenerator::GenerateKey();
  encryptionIV = EncryptionComponentsGenerator::GenerateIV();
  // Both parts must be set by now, because TryStoreComponents calls the getters, which would
  // otherwise come back here without end. If storing fails, the pair stays in memory and
  // RuntimeSaveManager tries again before it writes an enciphered save.
  TryStoreComponents();
}

std::string EncryptionManager::Encrypt(std::string_view _data) {
  return platform::AesCbcEncrypt(_data, Storage::GetEncryptionKey(), Storage::GetEncryptionIV());
}

std::string EncryptionManager::Decrypt(std::string_view _encryptedData) {
  return platform::AesCbcDecrypt(_encryptedData, Storage::GetEncryptionKey(), Storage::GetEncryptionIV());
}

}  // namespace Prototypes::Encryption
