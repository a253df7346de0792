/*
 * Finds a font file by name, measures its characters in ems and rasterises them into the atlas on
 * demand. Measuring and drawing use two separate faces of the same file, because drawing changes
 * the size of its face while the measures rely on a fixed one. Metrics, kernings and pictures are
 * each cached at first request. The first two stay for the life of the font, whereas the pictures
 * are dropped whenever the atlas reports a new generation.
 */
#include "engine/ui/text/font.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/render/textures/atlas.h"
#include "platform/text/utf8.h"

namespace engine {
namespace {

// The library measures in whole pixels, so it is asked at a size where those are fine enough.
constexpr int MEASURING_SIZE = 1000;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Searches the folders in order and all their subfolders, and takes the first file whose name
// matches exactly. A copy in the system folders therefore wins over one in the home folder.
std::filesystem::path FindFontFile(std::string_view _fileName) {
  namespace fs = std::filesystem;
  std::vector<fs::path> folders{"/usr/share/fonts", "/usr/local/share/fonts"};
  if (const char* home = std::getenv("HOME")) {
    folders.push_back(fs::path(home) / ".local/share/fonts");
    folders.push_back(fs::path(home) / ".fonts");
  }
  for (const fs::path& folder : folders) {
    // With an error code, a folder that is absent or unreadable ends its own loop and the search
    // moves on, where the plain overload would throw.
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && entry != fs::end(entry); entry.increment(error)) {
      if (entry->path().filename() == _fileName) return entry->path();
    }
  }
  throw std::runtime_error(fmt::format("The font {} is not installed; packages.txt lists what is needed", _fileName));
}

Face OpenFace(const std::filesystem::path& _file) {
  // The library is initialised only once, by whichever font comes first.
  const bool isReady = TTF_WasInit() || TTF_Init() == 0;
  Face face(isReady ? TTF_OpenFont(_file.c_str(), MEASURING_SIZE) : nullptr, TTF_CloseFont);
  if (!face) throw std::runtime_error(fmt::format("Cannot open the font {}: {}", _file.string(), TTF_GetError()));
  // Hinting would shift outlines to fit the pixel grid of one size, and the measures have to hold
  // for every size.
  TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
  return face;
}

// The glyph's box within the library's picture, with an empty margin around it.
Bitmap CutOut(const SDL_Surface& _surface, glm::ivec2 _corner, glm::ivec2 _size, int _margin) {
  // The margin counts on both sides: a glyph of 10 by 12 with a margin of 3 gives a bitmap of 16
  // by 18. Where the box reaches past the library's picture, the bitmap keeps its initial pixels.
  Bitmap bitmap(_size + 2 * _margin);
  for (int y = 0; y < _size.y && _corner.y + y < _surface.h; ++y) {
    // The pitch is in bytes and may include padding, so rows are stepped by it and not by the
    // width; a pixel takes four bytes.
    const auto* row = static_cast<const Uint32*>(_surface.pixels) + (_corner.y + y) * (_surface.pitch / 4);
    for (int x = 0; x < _size.x && _corner.x + x < _surface.w; ++x) {
      bitmap.At(x + _margin, y + _margin) = Pixel::White(row[_corner.x + x] >> _surface.format->Ashift & 0xFF);
    }
  }
  return bitmap;
}

// Stamps a disc on each pixel of the shape's edge. A pixel's coverage tells how far into it the edge lies, which keeps
// the result smooth. The margin must be wider than the radius.
Bitmap Thicken(const Bitmap& _shape, float _radius) {
  // The disc holds radius minus distance, times 255, row by row. For a radius of 2 that is 510 in
  // the centre, 255 one pixel away, 0 two pixels away and about -211 in the corners. Adding an
  // edge pixel's coverage of 255 fills everything up to two pixels away and leaves 44 in the
  // corners.
  const int reach = static_cast<int>(std::ceil(_radius));
  std::vector<int> disc;
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) disc.push_back(RoundToInt((_radius - std::hypot(x, y)) * 255));
  }

  Bitmap thick = _shape;
  // Staying `reach` away from the border keeps each stamp inside the bitmap. Coverage is read from
  // the original shape, so pixels that were just thickened do not grow again.
  for (int y = reach; y < _shape.size.y - reach; ++y) {
    for (int x = reach; x < _shape.size.x - reach; ++x) {
      const int coverage = _shape.At(x, y).a;
      if (coverage == 0) continue;
      // The bitwise and is 255 only if all four neighbours are fully covered, which makes this an
      // inner pixel that needs no stamp.
      if ((_shape.At(x - 1, y).a & _shape.At(x + 1, y).a & _shape.At(x, y - 1).a & _shape.At(x, y + 1).a) == 255)
        continue;
      const int* stamp = disc.data();
      for (int row = y - reach; row <= y + reach; ++row) {
        for (int column = x - reach; column <= x + reach; ++column) {
          Pixel& pixel = thick.At(column, row);
          // The lower bound is the present alpha, so overlapping stamps keep the strongest value
          // and never darken one another. The stamp pointer has to advance for each cell to stay
          // in step with the disc.
          pixel.a = static_cast<std::uint8_t>(std::clamp<int>(*stamp++ + coverage, pixel.a, 255));
        }
      }
    }
  }
  // The stamps changed only alpha, so the colour is set to white here for the new pixels too.
  for (Pixel& pixel : thick.pixels) pixel = Pixel::White(pixel.a);
  return thick;
}

}  // namespace

// Defined here so that the header needs nothing from the font library.
struct Font::Faces {
  Face measuring;
  Face drawing;
};

// Each font is constructed by the first call that asks for it; if that throws, the next call tries
// again. The display typeface has a single weight and ignores `_isBold`.
Font& Font::Get(Typeface _typeface, bool _isBold) {
  if (_typeface == Typeface::Display) {
    static Font display("LeagueSpartan-ExtraBold.otf", 1.15f);
    return display;
  }
  if (_isBold) {
    static Font monoBold("DejaVuSansMono-Bold.ttf", 1.25f);
    return monoBold;
  }
  static Font mono("DejaVuSansMono.ttf", 1.25f);
  return mono;
}

int Font::ChooseRasterSize(float _shownPixels) {
  // Small letters are made up to twice too large: scaled down, they stay sharp wherever they fall between pixels.
  constexpr int SIZES[] = {16, 22, 32, 45, 64, 90, 128, 180, 256};
  // 20 pixels ask for 28 and get 32, 50 ask for 64, and 100 get 128. Above 256 the largest size is
  // used and scaled up.
  const float wanted = std::max(std::min(_shownPixels * 1.4f, 64.0f), _shownPixels);
  for (const int size : SIZES) {
    if (static_cast<float>(size) >= wanted) return size;
  }
  return SIZES[std::size(SIZES) - 1];
}

Font::Font(std::string_view _fileName, float _lineHeight) : lineHeight(_lineHeight) {
  const std::filesystem::path file = FindFontFile(_fileName);
  faces = std::make_unique<Faces>(Faces{OpenFace(file), OpenFace(file)});
  int top = 0;
  TTF_GlyphMetrics32(faces->measuring.get(), U'H', nullptr, nullptr, nullptr, &top, nullptr);
  capitalHeight = static_cast<float>(top) / MEASURING_SIZE;
}

// Has to stand where Faces is complete, since the unique pointer deletes it.
Font::~Font() = default;

bool Font::Has(char32_t _character) { return GetMetrics(_character).exists; }

float Font::GetAdvance(char32_t _character) { return GetMetrics(_character).advance; }

// References into the map stay valid when it grows, so the result can be held while other
// characters are looked up.
const Font::Metrics& Font::GetMetrics(char32_t _character) {
  const auto [entry, isNew] = metrics.try_emplace(_character);
  if (isNew) {
    TTF_Font* face = faces->measuring.get();
    int advance = 0;
    TTF_GlyphMetrics32(face, _character, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = {TTF_GlyphIsProvided32(face, _character) != 0, static_cast<float>(advance) / MEASURING_SIZE};
  }
  return entry->second;
}

float Font::GetKerning(char32_t _left, char32_t _right) {
  if (_left <= U' ' || _right <= U' ' || TTF_FontFaceIsFixedWidth(faces->measuring.get())) return 0;
  // The left character fills the upper half of the key, which keeps a pair apart from its reverse.
  const auto [entry, isNew] = kernings.try_emplace(std::uint64_t{_left} << 32 | _right);
  // With blanks of 0.25, letters of 0.7 and a kerning of -0.1, the runs measure 1.8 and 2.15, and
  // adding one blank gives -0.1 again.
  if (isNew) {
    // The library applies a modern font's kerning only to whole runs. The blanks keep overhangs out of the widths.
    entry->second = MeasureRun(std::u32string{U' ', _left, _right, U' '}) -
                    MeasureRun(std::u32string{U' ', _left, U' ', _right, U' '}) + GetAdvance(U' ');
  }
  return entry->second;
}

float Font::MeasureRun(std::u32string_view _characters) const {
  int width = 0;
  TTF_SizeUTF8(faces->measuring.get(), platform::EncodeUtf8(_characters).c_str(), &width, nullptr);
  return static_cast<float>(width) / MEASURING_SIZE;
}

const Font::Picture& Font::GetPicture(char32_t _character, int _rasterSize, float _outline) {
  // Stores the current generation and compares the previous one with it. Cached regions refer to
  // the atlas as it was, so a change discards them all.
  if (std::exchange(atlasGeneration, Atlas::GetGeneration()) != Atlas::GetGeneration()) pictures.clear();

  // Rounding to quarter pixels lets nearly equal outlines share a picture: 0.05 em at size 64 is
  // 3.2 pixels and becomes 13 quarters, or 3.25. The key below gives this number 16 bits, which
  // suffices because the outline is limited to one em, at most 1024 quarters at size 256.
  const int quarterPixels = RoundToInt(Clamp01(_outline) * static_cast<float>(_rasterSize) * 4);
  const auto [entry, isNew] = pictures.try_emplace(std::uint64_t{_character} << 32 | _rasterSize << 16 | quarterPixels);
  if (isNew) entry->second = Rasterize(_character, _rasterSize, static_cast<float>(quarterPixels) / 4);
  return entry->second;
}

Font::Picture Font::Rasterize(char32_t _character, int _rasterSize, float _outlinePixels) {
  TTF_Font* face = faces->drawing.get();
  // Set each time, as the previous glyph may have left another size.
  TTF_SetFontSize(face, _rasterSize);
  glm::ivec2 min;
  glm::ivec2 max;
  TTF_GlyphMetrics32(face, _character, &min.x, &max.x, &min.y, &max.y, nullptr);
  // A blank has no area and gets an empty picture, which is cached like the others.
  if (max.x <= min.x || max.y <= min.y) return {};
  const Surface surface(TTF_RenderGlyph32_Blended(face, _character, {255, 255, 255, 255}), SDL_FreeSurface);
  if (!surface) return {};

  // The library's picture starts at the pen and at the ascent, unless the glyph reaches beyond those.
  const glm::ivec2 corner(std::max(min.x, 0), std::max(TTF_FontAscent(face) - max.y, 0));
  // One pixel more than the rounded-up outline, as Thicken requires: 3.25 gives 5. Without an
  // outline, one empty pixel still surrounds the glyph.
  const int margin = static_cast<int>(std::ceil(_outlinePixels)) + 1;
  Bitmap bitmap = CutOut(*surface, corner, max - min, margin);
  if (_outlinePixels > 0) bitmap = Thicken(bitmap, _outlinePixels);

  const float em = static_cast<float>(_rasterSize);
  // The box starts a margin before the glyph and spans the whole bitmap, so the glyph itself stays
  // in place whatever its outline.
  return {Atlas::Add(bitmap), {Vec2(min - margin) / em, Vec2(bitmap.size) / em}};
}

}  // namespace engine
