// The save file, as the game reads it at start: deciphered under the installation's key, then decoded.

#include <cstdlib>

#include "game/framework/save/encryption.h"
#include "game/framework/save/file_manager.h"
#include "platform/files/files.h"
#include "platform/files/folders.h"
#include "tests/fuzz/scratch_folder.h"

using namespace Prototypes;

namespace {

void Decode(std::string_view _bytes) {
  platform::StringPairs pairs;
  try {
    pairs = FileManager::ConvertFromBinary(_bytes);
  } catch (const std::runtime_error&) {
    return;  // The game sets such a file aside.
  }
  // The next save writes back every pair that was read, unchanged.
  if (FileManager::ConvertFromBinary(FileManager::ConvertToBinary(pairs)) != pairs) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The sample's key, so that the sample deciphers.
  platform::Folders::SetPersistentData(FreshScratchFolder());
  platform::CopyFile(std::filesystem::path(FIXTURES) / "save-sample/Storage.bin",
                     Encryption::EncryptionComponentsStorage::GetPathToStorageFile());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size) {
  const std::string_view bytes(reinterpret_cast<const char*>(_data), _size);
  // Few inputs survive deciphering, so the decoder gets them as they stand too.
  Decode(bytes);
  try {
    Decode(Encryption::EncryptionManager::Decrypt(bytes));
  } catch (const std::runtime_error&) {
  }
  return 0;
}
