#include "platform/text/uri.h"

#include <algorithm>

#include "platform/text/strings.h"

namespace platform {
namespace {

constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view SCHEME_SYMBOLS = "abcdefghijklmnopqrstuvwxyz0123456789+-.";

// Removes and returns what comes before the first of the delimiters.
std::string_view TakeUntil(std::string_view& _text, std::string_view _delimiters) {
  const std::string_view taken = _text.substr(0, _text.find_first_of(_delimiters));
  _text.remove_prefix(taken.size());
  return taken;
}

bool IsScheme(std::string_view _text) {
  return _text.find_first_of(LETTERS) == 0 && _text.find_first_not_of(SCHEME_SYMBOLS) == _text.npos;
}

bool IsAuthority(std::string_view _text) {
  const size_t colon = _text.find(':', _text.starts_with('[') ? _text.find(']') : 0);
  const std::string_view port = colon == _text.npos ? "" : _text.substr(colon + 1);
  return !Contains(_text, " ") && port.find_first_not_of("0123456789") == port.npos;
}

}  // namespace

std::optional<Uri> Uri::TryParse(std::string_view _text) {
  _text = TrimView(_text);
  if (std::ranges::any_of(_text, [](unsigned char _byte) { return _byte < ' '; })) return std::nullopt;

  Uri uri;
  uri.scheme = ToLower(TakeUntil(_text, ":"));
  if (_text.empty() || !IsScheme(uri.scheme)) return std::nullopt;
  _text.remove_prefix(1);

  if (_text.starts_with("//")) {
    _text.remove_prefix(2);
    const std::string_view authority = TakeUntil(_text, "/?#");
    uri.authority = ToLower(authority.substr(authority.rfind('@') + 1));
    if (!IsAuthority(uri.authority)) return std::nullopt;
  }
  uri.path = TakeUntil(_text, "?#");
  uri.query = TakeUntil(_text, "#");
  return uri;
}

}  // namespace platform
