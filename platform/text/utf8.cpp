#include "platform/text/utf8.h"

#include <bit>

namespace platform {
namespace {

// By the length of a sequence, the lowest code point that needs so many bytes.
constexpr char32_t LOWEST[] = {0, 0, 0x80, 0x800, 0x10000};

bool IsScalarValue(char32_t _codePoint) {
  return _codePoint <= 0x10FFFF && (_codePoint < 0xD800 || _codePoint > 0xDFFF);
}

std::string_view Skip(std::string_view _text, size_t _count) {
  for (; _count > 0 && !_text.empty(); --_count) TakeCodePoint(_text);
  return _text;
}

}  // namespace

char32_t TakeCodePoint(std::string_view& _text) {
  const auto lead = static_cast<unsigned char>(_text.front());
  _text.remove_prefix(1);
  if (lead < 0x80) return lead;

  const size_t length = std::countl_one(lead);
  if (length < 2 || length > 4 || _text.size() < length - 1) return REPLACEMENT_CHARACTER;
  char32_t codePoint = lead & (0x7F >> length);
  for (const unsigned char next : _text.substr(0, length - 1)) {
    if ((next & 0xC0) != 0x80) return REPLACEMENT_CHARACTER;
    codePoint = codePoint << 6 | (next & 0x3F);
  }
  if (codePoint < LOWEST[length] || !IsScalarValue(codePoint)) return REPLACEMENT_CHARACTER;
  _text.remove_prefix(length - 1);
  return codePoint;
}

void AppendUtf8(std::string& _text, char32_t _codePoint) {
  if (!IsScalarValue(_codePoint)) _codePoint = REPLACEMENT_CHARACTER;
  int length = 1;
  while (length < 4 && _codePoint >= LOWEST[length + 1]) ++length;
  const int leadBits = length == 1 ? 0 : 0xFF00 >> length;
  _text += static_cast<char>(leadBits | _codePoint >> 6 * (length - 1));
  for (int i = length - 2; i >= 0; --i) _text += static_cast<char>(0x80 | (_codePoint >> 6 * i & 0x3F));
}

std::u32string DecodeUtf8(std::string_view _text) {
  std::u32string codePoints;
  while (!_text.empty()) codePoints += TakeCodePoint(_text);
  return codePoints;
}

std::string EncodeUtf8(std::u32string_view _codePoints) {
  std::string text;
  for (char32_t codePoint : _codePoints) AppendUtf8(text, codePoint);
  return text;
}

size_t Utf8Length(std::string_view _text) {
  size_t length = 0;
  for (; !_text.empty(); ++length) TakeCodePoint(_text);
  return length;
}

size_t Utf16Length(std::string_view _text) {
  size_t length = 0;
  while (!_text.empty()) length += TakeCodePoint(_text) > 0xFFFF ? 2 : 1;
  return length;
}

std::string Utf8Substring(std::string_view _text, size_t _start, size_t _count) {
  const std::string_view tail = Skip(_text, _start);
  return std::string(tail.substr(0, tail.size() - Skip(tail, _count).size()));
}

}  // namespace platform
