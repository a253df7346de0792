#include "sdk/core/tools/aes.h"

#include "platform/crypto/crypto.h"
#include "platform/text/strings.h"

namespace sdk {
namespace {

constexpr int KEY_ITERATIONS = 1000;
constexpr size_t KEY_BYTES = 32;

const std::string& Either(const std::string& _preferred, const std::string& _fallback) {
  return _preferred.empty() ? _fallback : _preferred;
}

}  // namespace

std::string AES::Encrypt(std::string_view _plainText) const { return platform::ToBase64(EncryptToBytes(_plainText)); }

std::string AES::Decrypt(std::string_view _cipherText) const {
  const std::optional<std::string> cipher = platform::FromBase64(platform::ReplaceAll(_cipherText, " ", "+"));
  if (!cipher) throw platform::CryptoError("The cipher text is not Base64.");
  std::string plain = DecryptBytes(*cipher);
  plain.erase(plain.find_last_not_of('\0') + 1);
  return plain;
}

std::string AES::EncryptToBytes(std::string_view _plain, const Secrets& _overrides) const {
  return platform::AesCbcEncrypt(_plain, DeriveKey(_overrides), Either(_overrides.initVector, secrets.initVector));
}

std::string AES::DecryptBytes(std::string_view _cipher, const Secrets& _overrides) const {
  return platform::AesCbcDecrypt(_cipher, DeriveKey(_overrides), Either(_overrides.initVector, secrets.initVector));
}

std::string AES::DeriveKey(const Secrets& _overrides) const {
  return platform::Pbkdf2HmacSha1(Either(_overrides.password, secrets.password), Either(_overrides.salt, secrets.salt),
                                  KEY_ITERATIONS, KEY_BYTES);
}

}  // namespace sdk
