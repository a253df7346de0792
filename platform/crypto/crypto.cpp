/*
 * Wraps OpenSSL so that callers pass and receive strings of bytes. A failed library call goes
 * through Require and becomes a CryptoError, while FromBase64 answers malformed text with nullopt.
 * Both AES directions share RunAes, and NewGuid is built on RandomBytes and ToHex.
 */
#include "platform/crypto/crypto.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace platform {
namespace {

const unsigned char* In(std::string_view _bytes) { return reinterpret_cast<const unsigned char*>(_bytes.data()); }
unsigned char* Out(std::string& _bytes) { return reinterpret_cast<unsigned char*>(_bytes.data()); }
// OpenSSL takes these lengths as int, so inputs have to stay below 2 GiB.
int Size(std::string_view _bytes) { return static_cast<int>(_bytes.size()); }

void Require(bool _succeeded, const char* _message) {
  if (!_succeeded) throw CryptoError(_message);
}

const EVP_CIPHER* CipherFor(std::string_view _key) {
  if (_key.size() == 16) return EVP_aes_128_cbc();
  if (_key.size() == 24) return EVP_aes_192_cbc();
  Require(_key.size() == 32, "The key has no valid size.");
  return EVP_aes_256_cbc();
}

// Encrypting 20 bytes writes 16 in the update and 16 in the final step, 32 in all; decrypting
// those gives 16 and then 4. The spare block in the output leaves room for the padding, and the
// context is freed even when Require throws.
std::string RunAes(std::string_view _input, std::string_view _key, std::string_view _vector, bool _encrypt) {
  // OpenSSL gets a bare pointer and reads a whole block from it, so the size is checked here.
  Require(_vector.size() == AES_BLOCK_BYTES, "The initialisation vector is not one block long.");
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  Require(context && EVP_CipherInit_ex(context.get(), CipherFor(_key), nullptr, In(_key), In(_vector), _encrypt),
          "The cipher is not available.");

  std::string output(_input.size() + AES_BLOCK_BYTES, '\0');
  int body = 0;
  int tail = 0;
  Require(EVP_CipherUpdate(context.get(), Out(output), &body, In(_input), Size(_input)) &&
              EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail),
          "The cipher text is incomplete or its padding is invalid.");
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string AesCbcEncrypt(std::string_view _plain, std::string_view _key, std::string_view _vector) {
  return RunAes(_plain, _key, _vector, true);
}

std::string AesCbcDecrypt(std::string_view _cipher, std::string_view _key, std::string_view _vector) {
  return RunAes(_cipher, _key, _vector, false);
}

std::string Pbkdf2HmacSha1(std::string_view _passPhrase, std::string_view _salt, int _iterations, size_t _byteCount) {
  std::string key(_byteCount, '\0');
  Require(PKCS5_PBKDF2_HMAC_SHA1(_passPhrase.data(), Size(_passPhrase), In(_salt), Size(_salt), _iterations, Size(key),
                                 Out(key)),
          "The key could not be derived.");
  return key;
}

std::string Sha512(std::string_view _bytes) {
  std::string digest(64, '\0');
  Require(EVP_Digest(_bytes.data(), _bytes.size(), Out(digest), nullptr, EVP_sha512(), nullptr),
          "The hash is not available.");
  return digest;
}

// Unequal sizes return at once; with equal sizes CRYPTO_memcmp goes through the whole length.
bool SecretsEqual(std::string_view _left, std::string_view _right) {
  return _left.size() == _right.size() && CRYPTO_memcmp(_left.data(), _right.data(), _left.size()) == 0;
}

std::string RandomBytes(size_t _count) {
  std::string bytes(_count, '\0');
  // Compared with 1 because RAND_bytes can also return -1, which would pass as true.
  Require(RAND_bytes(Out(bytes), Size(bytes)) == 1, "The system has no random source.");
  return bytes;
}

std::string NewGuid() {
  std::string bytes = RandomBytes(16);
  bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);  // Version 4.
  bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);  // The variant of RFC 4122.
  std::string text = ToHex(bytes);
  // Each position counts the hyphens already inserted, so the order must stay ascending.
  for (size_t hyphen : {8, 13, 18, 23}) text.insert(hyphen, 1, '-');
  return text;
}

std::string ToBase64(std::string_view _bytes) {
  // Four characters per started group of three bytes, and one for the terminator that
  // EVP_EncodeBlock writes: 5 bytes need 8 + 1, and the resize drops the last.
  std::string text((_bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(_bytes), Size(_bytes)));
  return text;
}

std::optional<std::string> FromBase64(std::string_view _text) {
  std::string text(_text);
  std::erase_if(text,
                [](char _symbol) { return _symbol == ' ' || _symbol == '\t' || _symbol == '\r' || _symbol == '\n'; });
  // The library takes "=" for a zero digit wherever it stands, so the padding is checked here.
  const size_t digits = text.find_last_not_of('=') + 1;
  const size_t padding = text.size() - digits;
  if (text.size() % 4 != 0 || padding > 2 || text.find('=') < digits) return std::nullopt;

  // EVP_DecodeBlock counts padding as decoded zero bytes: "TWE=" gives 3 bytes, of which the one
  // for the padding is cut off, leaving "Ma".
  std::string bytes(text.size() / 4 * 3, '\0');
  if (EVP_DecodeBlock(Out(bytes), In(text), Size(text)) != Size(bytes)) return std::nullopt;
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string ToHex(std::string_view _bytes) {
  std::string text;
  // Unsigned, so that a byte above 0x7F is not formatted as a negative number.
  for (const unsigned char byte : _bytes) text += fmt::format("{:02x}", byte);
  return text;
}

}  // namespace platform
