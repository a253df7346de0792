/*
 * Compares the crypto helpers with known results and checks how they fail: decryption throws,
 * while Base64 decoding returns an empty optional.
 */
#include "platform/crypto/crypto.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

TEST(Crypto, MatchesPublishedVectors) {
  const std::string zeros(16, '\0');
  EXPECT_THAT(ToHex(AesCbcEncrypt(zeros, zeros, zeros)), testing::StartsWith("66e94bd4ef8a2c3b884cfa59ca342b2e"));
  EXPECT_EQ(ToHex(Pbkdf2HmacSha1("password", "salt", 2, 20)), "ea600e44311f192490414fa62d3027f05da0c066");
  EXPECT_THAT(ToHex(Sha512("abc")), testing::StartsWith("ddaf35a193617abacc417349ae204131"));
  EXPECT_EQ(ToBase64("fooba"), "Zm9vYmE=");
  // The line break is skipped, so two groups decode to "foo" and "b".
  EXPECT_EQ(FromBase64("Zm9v\nYg=="), "foob");
  EXPECT_EQ(FromBase64(""), "");
}

TEST(Crypto, RefusesDamagedInput) {
  const std::string key(32, 'k'), vector(16, 'v');
  const std::string cipher = AesCbcEncrypt("lantern", key, vector);
  EXPECT_EQ(AesCbcDecrypt(cipher, key, vector), "lantern");
  // AES-CBC needs whole blocks of 16 bytes, which a cipher one byte short no longer has.
  EXPECT_THROW(AesCbcDecrypt(cipher.substr(1), key, vector), CryptoError);
  // Five bytes are no AES key length.
  EXPECT_THROW(AesCbcDecrypt(cipher, "short", vector), CryptoError);
  for (const char* text : {"Zm9", "Z=9v", "Zm9!", "Z===", "===="}) EXPECT_EQ(FromBase64(text), std::nullopt) << text;
}

}  // namespace
}  // namespace platform
