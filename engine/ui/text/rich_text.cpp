/*
 * Reads tagged text with a scanner that takes one tag at a time off the front of a view and
 * records it in the set of open tags. Both the parser and the cutter run the same loop over it, so
 * they agree on what is a tag and what is a character. Anything that is not accepted as a tag
 * stays in the view, and the caller takes its first character as text.
 */
#include "engine/ui/text/rich_text.h"

#include "platform/text/utf8.h"

namespace engine {
namespace {

constexpr std::string_view COLOR_START = "<color=";
constexpr std::string_view COLOR_END = "</color>";
constexpr std::string_view BOLD_START = "<b>";
constexpr std::string_view BOLD_END = "</b>";
// Counts the brackets: beside `<color=` and the closing bracket, 16 bytes remain for the value
// with its quotes.
constexpr size_t LONGEST_TAG = 24;

// The tags that are open at one point of a text.
struct OpenTags {
  // False when `_tag` is none of ours.
  bool Apply(std::string_view _tag) {
    // A depth instead of a flag keeps text bold until the outermost tag closes. It stops at 0, so
    // a stray closing tag does not cancel a later opening one.
    if (_tag == BOLD_START) {
      ++boldDepth;
    } else if (_tag == BOLD_END) {
      boldDepth = std::max(boldDepth - 1, 0);
    } else if (_tag == COLOR_END) {
      if (!colors.empty()) colors.pop_back();
    } else if (_tag.starts_with(COLOR_START)) {
      // The tag ends in its bracket, so `<color=red>` of 11 bytes leaves the 3 from position 7.
      std::string_view value = _tag.substr(COLOR_START.size(), _tag.size() - COLOR_START.size() - 1);
      // The size check keeps a lone quote from counting as both ends.
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
      const std::optional<Color> color = Color::Parse(value);
      if (!color) return false;
      colors.push_back(*color);
    } else {
      return false;
    }
    return true;
  }

  std::vector<Color> colors;
  int boldDepth = 0;
};

// Expects all the remaining text. `<col` and `<color=re` are cut tags, while a single `<` is a
// character.
bool IsCutTag(std::string_view _rest) {
  if (_rest.size() < 2 || _rest.size() > LONGEST_TAG || _rest.find('>') != std::string_view::npos) return false;
  return _rest.starts_with(COLOR_START) || COLOR_START.starts_with(_rest) || COLOR_END.starts_with(_rest) ||
         BOLD_END.starts_with(_rest);
}

enum class Next { Character, Tag, End };

// Takes a whole tag of ours off the front of `_text`, if one is there.
Next TakeTag(std::string_view& _text, OpenTags& _tags) {
  // A cut tag ends the text but stays in the view, so CutRichText leaves it out of its result.
  if (_text.empty() || (_text.front() == '<' && IsCutTag(_text))) return Next::End;
  if (_text.front() != '<') return Next::Character;
  const size_t last = _text.substr(0, LONGEST_TAG).find('>');
  if (last == std::string_view::npos || !_tags.Apply(_text.substr(0, last + 1))) return Next::Character;
  _text.remove_prefix(last + 1);
  return Next::Tag;
}

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view _text) {
  std::vector<StyledCharacter> characters;
  OpenTags tags;
  for (Next next; (next = TakeTag(_text, tags)) != Next::End;) {
    if (next == Next::Tag) continue;
    const auto color = tags.colors.empty() ? std::nullopt : std::optional(tags.colors.back());
    characters.push_back({platform::TakeCodePoint(_text), color, tags.boldDepth > 0});
  }
  return characters;
}

// Tags are taken before the count is checked: 2 characters of `a<b>b</b>c` give `a<b>b</b>`. The
// result is a view into `_text` and lives no longer than its characters.
std::string_view CutRichText(std::string_view _text, size_t _visible) {
  std::string_view rest = _text;
  OpenTags tags;
  for (Next next; (next = TakeTag(rest, tags)) != Next::End;) {
    if (next == Next::Tag) continue;
    if (_visible == 0) break;
    platform::TakeCodePoint(rest);
    --_visible;
  }
  return _text.substr(0, _text.size() - rest.size());
}

std::vector<StyledCharacter> ParsePlainText(std::string_view _text) {
  std::vector<StyledCharacter> characters;
  while (!_text.empty()) characters.push_back({platform::TakeCodePoint(_text)});
  return characters;
}

}  // namespace engine
