#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

struct StyledCharacter {
  char32_t character;
  std::optional<Color> color;
  bool isBold = false;
};

// Takes the <color=...> and <b> tags out of UTF-8 text. A text may have been cut anywhere, so a tag that is never
// closed lasts to the end, and a stray closing tag or half a tag at the very end is dropped. Other tags are just text.
std::vector<StyledCharacter> ParseRichText(std::string_view _text);

std::vector<StyledCharacter> ParsePlainText(std::string_view _text);

// The start of a text that shows at most `_visible` characters, cut between characters and never inside a tag. Tags
// that follow the last of them are kept; one left open runs to the end of whatever is appended.
std::string_view CutRichText(std::string_view _text, size_t _visible);

}  // namespace engine
