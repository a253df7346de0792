// The key file beside the save: whatever it holds, the game ends up with a key and a vector that cipher a save.

#include <cstdlib>

#include "game/framework/save/encryption.h"
#include "platform/files/files.h"
#include "platform/files/folders.h"
#include "tests/fuzz/scratch_folder.h"

using Prototypes::Encryption::EncryptionComponentsStorage;
using Prototypes::Encryption::EncryptionManager;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size) {
  const std::filesystem::path& folder = FreshScratchFolder();
  platform::Folders::SetPersistentData(folder);
  platform::WriteFile(EncryptionComponentsStorage::GetPathToStorageFile(),
                      std::string_view(reinterpret_cast<const char*>(_data), _size));
  EncryptionComponentsStorage::ForgetComponents();
  EncryptionComponentsStorage::TryPrepareEncryptionComponents();

  if (EncryptionComponentsStorage::GetEncryptionKey().size() != 16) std::abort();
  if (EncryptionComponentsStorage::GetEncryptionIV().size() != 16) std::abort();
  if (!EncryptionComponentsStorage::TryStoreComponents()) std::abort();
  const std::string probe = "a save";
  if (EncryptionManager::Decrypt(EncryptionManager::Encrypt(probe)) != probe) std::abort();
  return 0;
}
