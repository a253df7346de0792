#pragma once

#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/typeface.h"

namespace engine {

class Font;

// A text as glyphs side by side, which can be broken into lines of any width. All lengths are in ems.
class TextLayout {
 public:
  static constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

  struct Glyph {
    char32_t character;
    std::optional<Color> color;
    Font* font;  // Null for what leaves no mark.
    float x;     // From the start of its paragraph.
    float advance;
  };

  // The glyphs from `begin` up to `end`. The blanks at which it was broken belong to no line.
  struct Line {
    size_t begin;
    size_t end;
    float width;
  };

  struct Lines {
    std::vector<Line> lines;
    float width = 0;
    bool splitsWord = false;
  };

  TextLayout(std::span<const StyledCharacter> _characters, Typeface _typeface);

  // One for each character.
  const std::vector<Glyph>& GetGlyphs() const { return glyphs; }

  // Breaks at blanks and after hyphens, and within a word only when that alone is too long. There is always a line.
  Lines Break(float _maxWidth) const;

 private:
  float GetWidth(size_t _begin, size_t _end) const;

  std::vector<Glyph> glyphs;
};

}  // namespace engine
