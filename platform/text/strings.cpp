#include "platform/text/strings.h"

#include <algorithm>

namespace platform {
namespace {

constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";

char Lower(char _letter) { return _letter >= 'A' && _letter <= 'Z' ? static_cast<char>(_letter - 'A' + 'a') : _letter; }
char Upper(char _letter) { return _letter >= 'a' && _letter <= 'z' ? static_cast<char>(_letter - 'a' + 'A') : _letter; }

}  // namespace

std::vector<std::string> Split(std::string_view _text, std::string_view _separator) {
  std::vector<std::string> parts;
  while (!_separator.empty()) {
    const size_t end = _text.find(_separator);
    if (end == std::string_view::npos) break;
    parts.emplace_back(_text.substr(0, end));
    _text.remove_prefix(end + _separator.size());
  }
  parts.emplace_back(_text);
  return parts;
}

std::vector<std::string> SplitNonEmpty(std::string_view _text, std::string_view _separator) {
  std::vector<std::string> parts = Split(_text, _separator);
  std::erase(parts, "");
  return parts;
}

std::string Join(const std::vector<std::string>& _parts, std::string_view _separator) {
  std::string text;
  for (size_t i = 0; i < _parts.size(); ++i) {
    if (i > 0) text += _separator;
    text += _parts[i];
  }
  return text;
}

std::string_view TrimView(std::string_view _text) {
  _text.remove_prefix(std::min(_text.find_first_not_of(WHITE_SPACE), _text.size()));
  return _text.substr(0, _text.find_last_not_of(WHITE_SPACE) + 1);
}

std::string Trim(std::string_view _text) { return std::string(TrimView(_text)); }
bool IsBlank(std::string_view _text) { return TrimView(_text).empty(); }

std::string ToLower(std::string_view _text) {
  std::string text(_text);
  std::ranges::transform(text, text.begin(), Lower);
  return text;
}

std::string ToUpper(std::string_view _text) {
  std::string text(_text);
  std::ranges::transform(text, text.begin(), Upper);
  return text;
}

bool EqualsIgnoreCase(std::string_view _left, std::string_view _right) {
  return std::ranges::equal(_left, _right, {}, Lower, Lower);
}

bool Contains(std::string_view _text, std::string_view _part) { return _text.find(_part) != std::string_view::npos; }

std::string ReplaceAll(std::string_view _text, std::string_view _from, std::string_view _to) {
  return Join(Split(_text, _from), _to);
}

}  // namespace platform
