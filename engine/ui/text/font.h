#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/render/textures/texture.h"
#include "engine/ui/text/typeface.h"

namespace engine {

// One font file of the system. Its measures are in ems, shares of the font size, and do not depend on the window, so
// text breaks into the same lines at every scale.
class Font {
 public:
  // A glyph in the atlas. The box is in ems from the pen's place on the baseline, y up; a blank has no texture.
  struct Picture {
    TextureRegion region;
    Rect box;
  };

  // Loaded on first use; throws std::runtime_error when it is not installed.
  static Font& Get(Typeface _typeface, bool _isBold = false);

  // Letters that are `_shownPixels` to the em on the screen are rasterised at this size, one of a few.
  static int ChooseRasterSize(float _shownPixels);

  Font(std::string_view _fileName, float _lineHeight);
  ~Font();

  float GetLineHeight() const { return lineHeight; }
  float GetCapitalHeight() const { return capitalHeight; }

  bool Has(char32_t _character);
  float GetAdvance(char32_t _character);
  float GetKerning(char32_t _left, char32_t _right);

  // White, and thickened by `_outline` ems all round. Only while drawing, and good for that frame.
  const Picture& GetPicture(char32_t _character, int _rasterSize, float _outline);

 private:
  struct Faces;
  struct Metrics {
    bool exists;
    float advance;
  };

  const Metrics& GetMetrics(char32_t _character);
  float MeasureRun(std::u32string_view _characters) const;
  Picture Rasterize(char32_t _character, int _rasterSize, float _outlinePixels);

  std::unique_ptr<Faces> faces;
  float lineHeight;
  float capitalHeight = 0;
  std::unordered_map<char32_t, Metrics> metrics;
  std::unordered_map<std::uint64_t, float> kernings;
  std::unordered_map<std::uint64_t, Picture> pictures;
  int atlasGeneration = 0;
};

}  // namespace engine
