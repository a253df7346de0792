/*
 * Keeps one Picture for each path and hands out texture regions of it at the density that drawing
 * asks for. GetRegion looks for a raster whose range holds that density, and otherwise has
 * MakeRaster rasterise the file into the atlas or onto a texture of its own. The regions kept
 * belong to one atlas generation and are dropped when it changes. BeginFrame sets the time that
 * marks rasters as shown, and releases large ones that have gone unseen.
 */
#include "engine/render/textures/picture.h"

#include <fmt/format.h>

#include <limits>
#include <map>
#include <set>

#include "engine/content/content_files.h"
#include "engine/core/guarded.h"
#include "engine/core/time.h"
#include "engine/core/viewport.h"
#include "engine/render/textures/atlas.h"

namespace engine {
namespace {

// A raster may be shown this much larger than it is, which spares a new one for the overshoot of a popup.
constexpr float STRETCH_ALLOWED = 1.15f;

// Limits on a raster: against the window's scale, then in pixels.
constexpr float MAX_MAGNIFICATION = 8;
constexpr float MIN_SIDE = 8;
// The atlas code adds a repeated edge of one pixel on each side, which makes the largest texture
// 4096 across.
constexpr float MAX_SIDE = 4094;
constexpr float MAX_AREA = 4.2e6f;
constexpr int MAX_SHARED_SIDE = 512;

constexpr double KEEP_UNSEEN_SECONDS = 2;

constexpr int OUTLINE_SIDES = 32;
constexpr int OUTLINE_PIXELS = 128;

// A map never moves its elements, so the pointers in sprites and in withOwnTextures stay valid
// while more pictures load.
std::map<std::string, Picture> pictures;
std::set<Picture*> withOwnTextures;
double frameTime = 0;

float DensityOfLevel(int _level) { return Viewport::GetScale() * std::exp2(static_cast<float>(_level) / 2); }

// A file that breaks while the game runs costs its picture and one line in the log.
Bitmap RasteriseOrBlank(const SvgFile& _svg, glm::ivec2 _pixels) {
  Bitmap bitmap({1, 1});
  Guarded([&] { bitmap = _svg.Rasterise(_pixels); });
  return bitmap;
}

}  // namespace

Picture& Picture::Load(const std::string& _path, const ContentNode& _askedBy) {
  if (const auto loaded = pictures.find(_path); loaded != pictures.end()) return loaded->second;
  const std::optional<std::filesystem::path> file = ContentFiles::Find(_path + ".svg");
  if (!file) _askedBy.Fail(fmt::format("there is no picture '{}.svg'", _path));
  // The SvgFile is built before the entry, so when it throws nothing is stored and the next Load
  // tries again.
  return pictures.try_emplace(_path, _path, SvgFile(*file)).first->second;
}

void Picture::BeginFrame() {
  // Measured up to the frame before, so that a spell in the background releases nothing.
  const double oldestKept = std::exchange(frameTime, Time::Real()) - KEEP_UNSEEN_SECONDS;
  // Rasters in the atlas are left alone, since dropping them would free no texture. A picture
  // leaves the set once it has no texture of its own, and GetRegion puts it back when it makes
  // another.
  std::erase_if(withOwnTextures, [&](Picture* _picture) {
    std::erase_if(_picture->rasters, [&](const Raster& _raster) {
      return _raster.ownTexture && (_raster.lastShown < oldestKept || _picture->generation != Atlas::GetGeneration());
    });
    return std::ranges::none_of(_picture->rasters, [](const Raster& _raster) { return _raster.ownTexture != nullptr; });
  });
}

TextureRegion Picture::GetRegion(float _density, bool _isSilhouette) {
  // The old regions point into pages that the atlas has dropped. The first call always comes
  // through here, because the generation starts at 0 and the atlas never has 0.
  if (generation != Atlas::GetGeneration()) {
    generation = Atlas::GetGeneration();
    rasters.clear();
  }
  // NaN would lie in no range and add a new raster on every call; as 0 it takes the smallest one.
  if (!std::isfinite(_density)) _density = 0;

  for (Raster& raster : rasters) {
    if (raster.isSilhouette == _isSilhouette && _density > raster.minDensity && _density <= raster.maxDensity) {
      raster.lastShown = frameTime;
      return raster.region;
    }
  }
  const Raster& raster = rasters.emplace_back(MakeRaster(_density, _isSilhouette));
  if (raster.ownTexture) withOwnTextures.insert(this);
  return raster.region;
}

Picture::Raster Picture::MakeRaster(float _density, bool _isSilhouette) const {
  const Vec2& size = svg.GetSize();
  const float longerSide = std::max(size.x, size.y);
  const float lowest = MIN_SIDE / longerSide;
  const float highest = std::min(
      {Viewport::GetScale() * MAX_MAGNIFICATION, MAX_SIDE / longerSide, std::sqrt(MAX_AREA / (size.x * size.y))});

  const auto reachOf = [](int _level) { return DensityOfLevel(_level) * STRETCH_ALLOWED; };
  // The search starts at the window's scale and moves by half octaves. At scale 1, a 100 by 100
  // picture asked for at 1.5 exceeds the reach of level 0, 1.15, and settles on level 1: density
  // 1.414, reach 1.626, 141 pixels a side. That raster serves densities above 1.15 up to 1.626.
  int level = 0;
  while (DensityOfLevel(level) < highest && _density > reachOf(level)) ++level;
  while (DensityOfLevel(level) > lowest && _density <= reachOf(level - 1)) --level;

  constexpr float ENDLESS = std::numeric_limits<float>::infinity();
  // The outermost levels are open-ended, so that extreme densities find them again. The sign of
  // the level matters for tiny pictures: a level above 0 may already be under the lowest density,
  // yet the levels beneath it still have ranges of their own.
  Raster raster{.minDensity = level <= 0 && DensityOfLevel(level) <= lowest ? -ENDLESS : reachOf(level - 1),
                .maxDensity = level >= 0 && DensityOfLevel(level) >= highest ? ENDLESS : reachOf(level),
                .isSilhouette = _isSilhouette,
                .lastShown = frameTime};

  // The last level upwards may overshoot the highest density, so it is capped here. A very thin
  // picture still gets one pixel across.
  const glm::ivec2 pixels = glm::max(glm::ivec2(glm::round(size * std::min(DensityOfLevel(level), highest))), 1);
  Bitmap bitmap = RasteriseOrBlank(svg, pixels);
  if (_isSilhouette) {
    for (Pixel& pixel : bitmap.pixels) pixel = Pixel::White(pixel.a);
  }
  const bool isShared = std::max(pixels.x, pixels.y) <= MAX_SHARED_SIDE;
  raster.region = isShared ? Atlas::Add(bitmap) : Atlas::AddAlone(bitmap, raster.ownTexture);
  return raster;
}

const ConvexShape& Picture::GetOutline() {
  if (outline) return *outline;

  // Square whatever the proportions, because the outline is in fractions of each side.
  const Bitmap bitmap = RasteriseOrBlank(svg, glm::ivec2(OUTLINE_PIXELS));
  std::vector<Vec2> opaque;
  for (int y = 0; y < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x) {
      // Takes the pixel's centre and turns y upwards: of 128 rows, row 0 becomes 127.5 / 128.
      if (bitmap.At(x, y).a >= 128) opaque.push_back(Vec2(x + 0.5f, bitmap.size.y - y - 0.5f) / Vec2(bitmap.size));
    }
  }

  // Set before the loop, so that an empty outline is remembered too and the file is not rasterised
  // again.
  outline.emplace();
  for (int side = 0; side < OUTLINE_SIDES && !opaque.empty(); ++side) {
    const float angle = 2 * PI * static_cast<float>(side) / OUTLINE_SIDES;
    const Vec2 normal(std::cos(angle), std::sin(angle));
    const Vec2 farthest = std::ranges::max(opaque, {}, [&](const Vec2& _point) { return glm::dot(_point, normal); });
    // Moves the line from the pixel's centre out to its farthest corner: 1/256 along an axis,
    // about 1.41/256 on a diagonal.
    const float toPixelCorner = (std::abs(normal.x) + std::abs(normal.y)) / (2 * OUTLINE_PIXELS);
    outline->push_back({normal, glm::dot(farthest, normal) + toPixelCorner});
  }
  return *outline;
}

}  // namespace engine
