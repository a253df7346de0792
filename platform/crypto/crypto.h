#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Ciphers, hashes and the text forms of their results. Binary data is held in std::string, as everywhere in this layer.
namespace platform {

class CryptoError : public std::runtime_error {
  using runtime_error::runtime_error;
};

inline constexpr size_t AES_BLOCK_BYTES = 16;

// AES in CBC mode with PKCS#7 padding. The key has 16, 24 or 32 bytes and the vector 16; other sizes throw CryptoError,
// and so does a cipher text that is cut or wrongly padded.
std::string AesCbcEncrypt(std::string_view _plain, std::string_view _key, std::string_view _vector);
std::string AesCbcDecrypt(std::string_view _cipher, std::string_view _key, std::string_view _vector);

std::string Pbkdf2HmacSha1(std::string_view _passPhrase, std::string_view _salt, int _iterations, size_t _byteCount);
// The 64 bytes of the digest.
std::string Sha512(std::string_view _bytes);
// Takes as long wherever the first difference lies.
bool SecretsEqual(std::string_view _left, std::string_view _right);

// From the system's source, never from the game's seed.
std::string RandomBytes(size_t _count);
// 36 characters: lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
std::string NewGuid();

std::string ToBase64(std::string_view _bytes);
// The standard alphabet with padding; white space is skipped.
std::optional<std::string> FromBase64(std::string_view _text);
// Lower case.
std::string ToHex(std::string_view _bytes);

}  // namespace platform
