#pragma once

#include <memory>
#include <string>

#include "engine/ui/alignment.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text/typeface.h"

namespace engine {

// UTF-8 text in a rectangle, which it overflows unless it may shrink. It understands <color=#ef5560>, <color=red> and
// <b>, and lets taps through unless it is made a hit target. Sizes are known at once, with or without a window.
class Label : public Graphic {
 public:
  Label();
  ~Label() override;

  const std::string& GetText() const { return text; }
  void SetText(std::string _text);
  // As the player reads it, without the tags.
  std::string GetPlainText() const;

  float GetFontSize() const { return fontSize; }
  void SetFontSize(float _size) { fontSize = std::max(_size, 0.0f); }
  void SetFont(Typeface _font);
  void SetAlignment(Alignment _alignment) { align = _alignment; }
  void SetWrap(bool _wrap) { wrap = _wrap; }
  void SetShrinkToFit(bool _shrinkToFit) { shrinkToFit = _shrinkToFit; }
  // When false, tags show as they are written.
  void SetRichText(bool _richText);
  bool HasCapitals() const { return capitals; }
  // All of it, as if it were inside <b>.
  void SetBold(bool _bold);
  void SetOutline(float _width, const Color& _color);

  // Both are at the full font size: the widest line unwrapped, and the height when wrapped at the present width.
  float GetPreferredWidth() const;
  float GetPreferredHeight() const;

  // The font size after shrinking.
  float GetShownFontSize() const;
  // The box around the lines as they are shown, in local space.
  Rect GetTextRect() const;
  // The local x of the gap before that character of the first line.
  float GetGapX(size_t _index) const;

  std::optional<float> Measure(int _axis) const override;
  void Draw(DrawList& _list, const Color& _tint) const override;

 private:
  struct Cache;

  Cache& GetCache() const;
  // The same, with the lines as they are shown brought up to date.
  const Cache& GetShown() const;
  float FindFittingSize() const;
  // In ems of that font size.
  float GetWrapWidth(float _size) const;
  float GetBlockHeight(size_t _lines) const;
  // The left end of a shown line's baseline.
  Vec2 GetLineOrigin(size_t _line) const;
  void DrawGlyphs(DrawList& _list, const Color& _tint, bool _isOutline, float _drop) const;

  std::string text;
  Typeface font = Typeface::Display;
  float fontSize = 48;
  Alignment align = Alignment::Center;
  bool wrap = true;
  bool shrinkToFit = false;
  float minFontSize = 16;
  float lineSpacing = 1;
  bool richText = true;
  bool capitals = false;  // Shows the letters as capitals, as titles are; the text keeps its own.
  bool bold = false;
  // The outline's width and the drop of its shadow are shares of the font size, so they follow it.
  float outline = 0;
  float shadow = 0;
  Color outlineColor{0.165f, 0.129f, 0.251f};
  mutable std::unique_ptr<Cache> cache;
  BOOST_DESCRIBE_CLASS(Label, (Graphic), (), (),
                       (text, font, fontSize, align, wrap, shrinkToFit, minFontSize, lineSpacing, richText, capitals,
                        bold, outline, shadow, outlineColor))
};

}  // namespace engine
