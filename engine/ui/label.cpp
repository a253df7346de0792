/*
 * Turns text into styled characters, then into a layout measured in ems, and finally into glyph
 * quads. Because the layout is in ems, one layout serves every font size, and results are
 * multiplied by a size only on the way out. Text, typeface, rich text and bold are baked into the
 * cache, so their setters drop it. Size, wrapping and shrinking are compared on use by GetShown,
 * which the drawing and the shown-box queries go through. The preferred sizes use GetCache alone
 * and so ignore shrinking.
 */
#include "engine/ui/label.h"

#include "engine/render/draw_list.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/text_layout.h"
#include "platform/text/utf8.h"

namespace engine {
namespace {

// Of the Latin letters that the fonts have; others stay as they are.
char32_t ToCapital(char32_t _character) {
  // U+00F7 is the division sign in the middle of the letters. The range stops before U+00FF, whose
  // capital is not 0x20 below it.
  const bool isSmall = (_character >= U'a' && _character <= U'z') ||
                       (_character >= U'\u00e0' && _character <= U'\u00fe' && _character != U'\u00f7');
  return isSmall ? _character - 0x20 : _character;
}

}  // namespace

// Whatever follows from the text; a new text starts a new one.
struct Label::Cache {
  // What the shown lines depend on besides.
  struct Fit {
    Vec2 room;
    float fontSize;
    bool wrap;
    bool shrinkToFit;

    bool operator==(const Fit&) const = default;
  };

  TextLayout layout;
  float unwrappedWidth = 0;

  float countedWrapWidth = -1;
  size_t countedLines = 0;

  // Empty until the first GetShown, and so unequal to any Fit, which forces the first break.
  std::optional<Fit> fit;
  float shownSize = 0;
  TextLayout::Lines shown;
};

Label::Label() = default;

// Defined here because unique_ptr needs the complete Cache to destroy it, and the header only
// declares it.
Label::~Label() = default;

void Label::SetText(std::string _text) {
  if (_text == text) return;
  text = std::move(_text);
  cache.reset();
}

// Reads the characters back from the layout, so with capitals on they come out as capitals, unlike
// in GetText.
std::string Label::GetPlainText() const {
  std::string plain;
  for (const TextLayout::Glyph& glyph : GetCache().layout.GetGlyphs()) platform::AppendUtf8(plain, glyph.character);
  return plain;
}

void Label::SetFont(Typeface _font) {
  if (std::exchange(font, _font) != _font) cache.reset();
}

void Label::SetRichText(bool _richText) {
  if (std::exchange(richText, _richText) != _richText) cache.reset();
}

void Label::SetBold(bool _bold) {
  if (std::exchange(bold, _bold) != _bold) cache.reset();
}

void Label::SetOutline(float _width, const Color& _color) {
  outline = _width;
  outlineColor = _color;
}

float Label::GetPreferredWidth() const { return GetCache().unwrappedWidth * fontSize; }

float Label::GetPreferredHeight() const {
  if (text.empty()) return 0;
  Cache& known = GetCache();
  const float width = GetWrapWidth(fontSize);
  // The count is kept with its wrap width, so measuring again at an unchanged width breaks no
  // lines.
  if (std::exchange(known.countedWrapWidth, width) != width)
    known.countedLines = known.layout.Break(width).lines.size();
  return GetBlockHeight(known.countedLines) * fontSize;
}

std::optional<float> Label::Measure(int _axis) const { return _axis == 0 ? GetPreferredWidth() : GetPreferredHeight(); }

float Label::GetShownFontSize() const { return GetShown().shownSize; }

Rect Label::GetTextRect() const {
  const Cache& known = GetShown();
  const Vec2 size = Vec2(known.shown.width, GetBlockHeight(known.shown.lines.size())) * known.shownSize;
  const Vec2 share = SpareShareBefore(align);
  const Rect& rect = GetUi().GetRect();
  // The share is counted from the top but y points up, hence 1 - share.y. With 40 of spare height
  // and a share of 0, the block is raised by 40 and touches the top.
  return {rect.min + (rect.size - size) * Vec2(share.x, 1 - share.y), size};
}

float Label::GetGapX(size_t _index) const {
  const Cache& known = GetShown();
  const TextLayout::Line& line = known.shown.lines.front();
  // An index at or past the line's end gives the line's right end, so the gap after the last
  // character has a place too.
  return GetLineOrigin(0).x + (_index < line.end ? known.layout.GetGlyphs()[_index].x : line.width) * known.shownSize;
}

Label::Cache& Label::GetCache() const {
  if (!cache) {
    std::vector<StyledCharacter> characters = richText ? ParseRichText(text) : ParsePlainText(text);
    for (StyledCharacter& each : characters) {
      if (capitals) each.character = ToCapital(each.character);
      // Tags and the label's own setting add up; neither can switch the other off.
      each.isBold = each.isBold || bold;
    }
    cache = std::make_unique<Cache>(Cache{TextLayout(characters, font)});
    cache->unwrappedWidth = cache->layout.Break(TextLayout::UNLIMITED).width;
  }
  return *cache;
}

const Label::Cache& Label::GetShown() const {
  Cache& known = GetCache();
  const Cache::Fit fit{GetUi().GetSize(), fontSize, wrap, shrinkToFit};
  // The new fit is stored before the lines are redone. FindFittingSize therefore has to work from
  // GetCache, as GetShown would already take the old lines for current.
  if (std::exchange(known.fit, fit) != fit) {
    known.shownSize = shrinkToFit ? FindFittingSize() : fontSize;
    known.shown = known.layout.Break(GetWrapWidth(known.shownSize));
  }
  return known;
}

float Label::FindFittingSize() const {
  // The half unit keeps rounding from shrinking a text whose rectangle was sized exactly to it.
  const Vec2 room = GetUi().GetSize() + 0.5f;
  const auto fits = [&](float _size) {
    // Lines are broken anew for each size, since a width of 480 holds 10 ems at size 48 but 20 at
    // 24.
    const TextLayout::Lines broken = GetCache().layout.Break(GetWrapWidth(_size));
    return !broken.splitsWord && broken.width * _size <= room.x &&
           GetBlockHeight(broken.lines.size()) * _size <= room.y;
  };
  if (fits(fontSize)) return fontSize;

  // Halves the range until it is at most 0.5 wide: from 16 to 48 that takes six tries. The lower
  // end is returned, so the result has passed the test or is the minimum, which is used even if it
  // does not fit. A font size below the minimum skips the loop.
  float fitting = std::min(minFontSize, fontSize);
  for (float tooLarge = fontSize; tooLarge - fitting > 0.5f;) {
    const float middle = (fitting + tooLarge) / 2;
    (fits(middle) ? fitting : tooLarge) = middle;
  }
  return fitting;
}

float Label::GetWrapWidth(float _size) const {
  const float width = GetUi().GetSize().x;
  return wrap && width > 0 && _size > 0 ? width / _size : TextLayout::UNLIMITED;
}

// The first line counts in full and each further one by lineSpacing: 3 lines at 1.5 make 4 line
// heights. Needs at least one line, because the unsigned _lines - 1 wraps round at zero.
float Label::GetBlockHeight(size_t _lines) const {
  return Font::Get(font).GetLineHeight() * (1 + static_cast<float>(_lines - 1) * lineSpacing);
}

Vec2 Label::GetLineOrigin(size_t _line) const {
  const Cache& known = GetShown();
  const Rect block = GetTextRect();
  const Font& face = Font::Get(font);
  // Capitals sit in the middle of their line, whatever the font says about its ascent.
  const float depth = GetBlockHeight(_line + 1) - (face.GetLineHeight() - face.GetCapitalHeight()) / 2;
  // The block is as wide as its widest line, so shorter lines are aligned again within it.
  const float indent = (known.shown.width - known.shown.lines[_line].width) * SpareShareBefore(align).x;
  return Vec2(block.min.x, block.Max().y) + Vec2(indent, -depth) * known.shownSize;
}

void Label::Draw(DrawList& _list, const Color& _tint) const {
  if (text.empty() || GetShownFontSize() <= 0) return;
  // Back to front: shadow, outline, letters. The shadow is the outline pass moved down.
  if (shadow > 0) DrawGlyphs(_list, _tint, true, shadow);
  if (outline > 0) DrawGlyphs(_list, _tint, true, 0);
  DrawGlyphs(_list, _tint, false, 0);
}

void Label::DrawGlyphs(DrawList& _list, const Color& _tint, bool _isOutline, float _drop) const {
  const Cache& known = GetShown();
  const float size = known.shownSize;
  const Vec2 density = _list.GetPixelsPerUnit();
  const int rasterSize = Font::ChooseRasterSize(size * std::max(density.x, density.y));

  const Color own = GetColor() * _tint;
  // A color tag replaces the label's own color but still takes the tint and the label's alpha.
  const Color faded = _tint.WithAlpha(own.a);
  // The outline lies under the letters too, so it has to fade sooner or they would turn dark on their way out.
  const Color rim = outlineColor * faded.WithAlpha(own.a * own.a);

  for (size_t index = 0; index < known.shown.lines.size(); ++index) {
    const TextLayout::Line& line = known.shown.lines[index];
    const Vec2 origin = GetLineOrigin(index) - Vec2(0, _drop * size);
    // A rough box with an em to spare on either side, enough to skip lines that are out of view.
    if (!_list.MayShow({origin - size, Vec2(line.width + 2, 3) * size})) continue;

    const auto glyphs = std::span(known.layout.GetGlyphs()).subspan(line.begin, line.end - line.begin);
    for (const TextLayout::Glyph& glyph : glyphs) {
      if (!glyph.font) continue;
      const Font::Picture& picture = glyph.font->GetPicture(glyph.character, rasterSize, _isOutline ? outline : 0);
      if (!picture.region.texture) continue;
      // Glyph x runs on from the start of its layout, so the line's first x is taken off to begin
      // at the origin.
      const Vec2 corner = origin + (picture.box.min + Vec2(glyph.x - glyphs.front().x, 0)) * size;
      const Color fill = glyph.color ? *glyph.color * faded : own;
      _list.AddQuad({corner, picture.box.size * size}, picture.region, _isOutline ? rim : fill);
    }
  }
}

}  // namespace engine
