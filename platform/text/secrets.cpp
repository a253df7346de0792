#include "platform/text/secrets.h"

#include "platform/text/utf8.h"

namespace platform {

std::string MaskSecret(std::string_view _secret) {
  constexpr size_t SHOWN = 4;
  const size_t length = Utf8Length(_secret);
  const size_t hidden = length > SHOWN ? length - SHOWN : length;
  return std::string(hidden, '*') + Utf8Substring(_secret, hidden);
}

}  // namespace platform
