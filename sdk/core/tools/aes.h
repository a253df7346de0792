#pragma once

#include <boost/describe.hpp>
#include <string>
#include <string_view>

namespace sdk {

// The cipher of the storage that the maker's apps share. One text always gives the same cipher text, which is how one
// app finds another's keys. An object never changes, so any number of threads may use it at once.
// Failures throw platform::CryptoError.
class AES {
 public:
  // Every app that shares the storage carries the same three. The vector has 16 bytes.
  struct Secrets {
    std::string password;
    std::string salt;
    std::string initVector;
    BOOST_DESCRIBE_CLASS(Secrets, (), (password, salt, initVector), (), ())
  };

  explicit AES(Secrets _secrets) : secrets(std::move(_secrets)) {}

  // To and from Base64. A cipher text whose "+" became spaces in a URL still deciphers.
  std::string Encrypt(std::string_view _plainText) const;
  std::string Decrypt(std::string_view _cipherText) const;

  // Each of `_overrides` that is not empty takes the place of this object's own.
  std::string EncryptToBytes(std::string_view _plain, const Secrets& _overrides = {}) const;
  std::string DecryptBytes(std::string_view _cipher, const Secrets& _overrides = {}) const;

 private:
  std::string DeriveKey(const Secrets& _overrides) const;

  const Secrets secrets;
};

}  // namespace sdk
