#pragma once

#include <string>
#include <string_view>

// UTF-8 text by code point. A byte that belongs to no valid sequence counts as one REPLACEMENT_CHARACTER.
namespace platform {

inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// Removes the first code point from a text that is not empty, and returns it.
char32_t TakeCodePoint(std::string_view& _text);
void AppendUtf8(std::string& _text, char32_t _codePoint);
std::u32string DecodeUtf8(std::string_view _text);
std::string EncodeUtf8(std::u32string_view _codePoints);

size_t Utf8Length(std::string_view _text);
// The length in 16-bit units, in which some file formats measure their texts.
size_t Utf16Length(std::string_view _text);
// Counts in code points, and stops at the text's end.
std::string Utf8Substring(std::string_view _text, size_t _start, size_t _count = std::string_view::npos);

}  // namespace platform
