#include "platform/text/percent_encoding.h"

#include <fmt/format.h>

#include <charconv>

#include "platform/text/strings.h"

namespace platform {
namespace {

bool IsUnreserved(unsigned char _byte) {
  return (_byte >= 'a' && _byte <= 'z') || (_byte >= 'A' && _byte <= 'Z') || (_byte >= '0' && _byte <= '9') ||
         _byte == '-' || _byte == '.' || _byte == '_' || _byte == '~';
}

bool IsSafeInQuery(unsigned char _byte) {
  return _byte > ' ' && _byte < 0x7F && _byte != '&' && _byte != '#' && _byte != '%' && _byte != '+';
}

std::string Encode(std::string_view _text, bool (*_isKept)(unsigned char)) {
  std::string encoded;
  for (const unsigned char byte : _text) {
    if (_isKept(byte)) {
      encoded += static_cast<char>(byte);
    } else {
      encoded += fmt::format("%{:02X}", byte);
    }
  }
  return encoded;
}

}  // namespace

std::string PercentEncode(std::string_view _text) { return Encode(_text, IsUnreserved); }
std::string PercentEncodeQueryValue(std::string_view _text) { return Encode(_text, IsSafeInQuery); }

std::string PercentDecode(std::string_view _text) {
  std::string decoded;
  while (!_text.empty()) {
    unsigned char byte = 0;
    const bool isEscape = _text.size() >= 3 && _text.front() == '%' &&
                          std::from_chars(_text.data() + 1, _text.data() + 3, byte, 16).ptr == _text.data() + 3;
    decoded += isEscape ? static_cast<char>(byte) : _text.front();
    _text.remove_prefix(isEscape ? 3 : 1);
  }
  return decoded;
}

std::string FormDecode(std::string_view _text) { return PercentDecode(ReplaceAll(_text, "+", " ")); }

}  // namespace platform
