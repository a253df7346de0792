/*
 * Places all glyphs once, in one row per paragraph, and afterwards breaks lines by comparing
 * positions alone. Break changes nothing, so one layout can be tried at many widths without asking
 * the fonts again.
 */
#include "engine/ui/text/text_layout.h"

#include "engine/ui/text/font.h"

namespace engine {
namespace {

constexpr float BLANKS_PER_TAB = 4;

// So that a label given exactly its preferred width does not wrap over a rounding error.
constexpr float WIDTH_TOLERANCE = 0.01f;

bool IsBlank(char32_t _character) { return _character == U' ' || _character == U'\t'; }

}  // namespace

TextLayout::TextLayout(std::span<const StyledCharacter> _characters, Typeface _typeface) {
  glyphs.reserve(_characters.size());
  float x = 0;
  for (const auto& [character, color, isBold] : _characters) {
    Font* font = &Font::Get(_typeface, isBold);
    float advance = 0;
    if (character <= U' ') {
      if (IsBlank(character)) advance = font->GetAdvance(U' ') * (character == U'\t' ? BLANKS_PER_TAB : 1);
      // Without a font, a blank also stops kerning between its neighbours.
      font = nullptr;
    } else {
      // The fixed-width font knows many more symbols and scripts.
      if (!font->Has(character)) font = &Font::Get(Typeface::Mono, isBold || _typeface == Typeface::Display);
      // Kerning moves the pen before the glyph is placed, so it is part of each later position and
      // width.
      if (!glyphs.empty() && glyphs.back().font == font) x += font->GetKerning(glyphs.back().character, character);
      advance = font->GetAdvance(character);
    }
    // Line feeds get a glyph too, which keeps glyph and character indices equal.
    glyphs.push_back({character, color, font, x, advance});
    x = character == U'\n' ? 0 : x + advance;
  }
}

// With advances of 0.6 and a limit of 2, `aaa bbb` overflows at the first b: the line ends before
// the blank at 1.8 wide, and the next begins at index 4.
TextLayout::Lines TextLayout::Break(float _maxWidth) const {
  Lines result;
  size_t begin = 0;
  size_t wordBegin = 0;
  const auto endLine = [&](size_t _end, size_t _nextBegin) {
    result.lines.push_back({begin, _end, GetWidth(begin, _end)});
    result.width = std::max(result.width, result.lines.back().width);
    begin = wordBegin = _nextBegin;
  };

  for (size_t i = 0; i < glyphs.size(); ++i) {
    const char32_t character = glyphs[i].character;
    if (character == U'\n') {
      endLine(i, i + 1);
      continue;
    }
    if (IsBlank(character)) {
      // Blanks are not checked against the limit, so they never start a new line themselves.
      wordBegin = i + 1;
      continue;
    }
    // Each line keeps at least one glyph, however small the limit, so the loop ends.
    while (i > begin && GetWidth(begin, i + 1) > _maxWidth + WIDTH_TOLERANCE) {
      const size_t next = wordBegin > begin ? wordBegin : i;
      result.splitsWord |= wordBegin == begin;
      size_t end = next;
      while (end > begin && IsBlank(glyphs[end - 1].character)) --end;
      endLine(end, next);
    }
    // A hyphen that starts a word is a minus sign.
    if (character == U'-' && i > wordBegin) wordBegin = i + 1;
  }
  // Also yields the single empty line of an empty text, and the one after a final line feed.
  endLine(glyphs.size(), glyphs.size());
  return result;
}

// Both ends must lie in the same paragraph, as positions restart at each line feed.
float TextLayout::GetWidth(size_t _begin, size_t _end) const {
  return _begin == _end ? 0 : glyphs[_end - 1].x + glyphs[_end - 1].advance - glyphs[_begin].x;
}

}  // namespace engine
