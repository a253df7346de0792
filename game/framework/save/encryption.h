#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Prototypes::Encryption {

// Draws keys and vectors from the system's random source. Sizes are in bits.
struct EncryptionComponentsGenerator {
  static constexpr int KEY_SIZE = 128;
  static constexpr int IV_SIZE = 128;

  static std::string GenerateKey(int _keySize = KEY_SIZE);
  static std::string GenerateIV(int _blockSize = IV_SIZE);
};

// The installation's key and vector. They are loaded from the key file beside the save, or drawn, on first use. A key
// file that cannot be used is set aside, never overwritten.
class EncryptionComponentsStorage {
 public:
  static constexpr std::string_view STORAGE_FILE_NAME = "Storage.bin";

  static const std::string& GetEncryptionKey();
  static const std::string& GetEncryptionIV();
  static bool IsEncryptionComponentsPrepared() { return !encryptionKey.empty() && !encryptionIV.empty(); }
  static void TryPrepareEncryptionComponents();
  static std::filesystem::path GetPathToStorageFile();

  // Makes the key file hold the pair in use, whatever has happened to it meanwhile. While this fails, no save may be
  // written: no later start could read it.
  static bool TryStoreComponents();

  // The next use reads the key file afresh.
  static void ForgetComponents();

 private:
  static bool LoadComponentsFromFile();
  static void GenerateComponentsFile();

  static inline std::string encryptionKey;
  static inline std::string encryptionIV;
};

// AES-CBC under the installation's key. The result is the cipher text alone. Failures throw platform::CryptoError.
struct EncryptionManager {
  static std::string Encrypt(std::string_view _data);
  static std::string Decrypt(std::string_view _encryptedData);
};

}  // namespace Prototypes::Encryption
