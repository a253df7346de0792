/*
 * Rasterises draw lists into a bitmap on the processor. Draw brings its copy of a batch's texture
 * up to date through Upload, turns vertices into fixed-point corners with ToCorner, and hands them
 * to FillTriangle in threes. FillTriangle finds the span of covered columns in each row by exact
 * integer arithmetic, then samples, tints and blends along it in floating point. The frame stays
 * in memory between calls, so Show and ReadPixels both give the last one drawn.
 */
#include "engine/render/device/software_device.h"

#include <SDL.h>

#include <bit>

#include "engine/core/viewport.h"
#include "engine/render/device/sdl_surface.h"

namespace engine {
namespace {

// Positions are snapped to this many steps to a pixel, which makes the tests for inside exact.
constexpr std::int64_t SUBPIXELS = 256;
// In pixels. Beyond it those tests would overflow.
constexpr float FARTHEST = 2e6f;

using Fixed = glm::i64vec2;

struct Corner {
  Fixed position;
  Vec2 texel;
  glm::vec4 color;
};

// `_weight` runs from 0 to 256. It works on two channels at a time, with a free byte above each.
std::uint32_t Mix(std::uint32_t _from, std::uint32_t _to, std::uint32_t _weight) {
  constexpr std::uint32_t LANES = 0x00ff00ff;
  constexpr std::uint32_t HALVES = 0x00800080;
  const auto mix = [&](std::uint32_t _a, std::uint32_t _b) {
    // The weights add up to 256, so a lane reaches at most 255 * 256 + 128 = 65408, which fits in
    // its 16 bits and never carries into its neighbour.
    return (((_a & LANES) * (256 - _weight) + (_b & LANES) * _weight + HALVES) >> 8) & LANES;
  };
  // The second call handles the other two channels, shifted down into the lanes and back up
  // afterwards.
  return mix(_from, _to) | mix(_from >> 8, _to >> 8) << 8;
}

Pixel Sample(const Bitmap& _image, Texture::Filter _filter, const Vec2& _texel) {
  const glm::ivec2 last = _image.size - 1;
  if (_filter == Texture::Filter::Point) {
    const glm::ivec2 at = glm::clamp(glm::ivec2(_texel), glm::ivec2(0), last);
    return _image.At(at.x, at.y);
  }
  // Texel centres lie at halves, hence the shift by half a texel. Position 3.0 gives 640 in steps
  // of 1/256: texel 2 with weight 128, an even mix of texels 2 and 3. The clamp repeats the border
  // texels instead of reading outside the image.
  const glm::ivec2 fine = glm::clamp(glm::ivec2(_texel * 256.0f - 127.5f), glm::ivec2(0), last * 256);
  const glm::ivec2 low = fine >> 8;
  const glm::ivec2 high = glm::min(low + 1, last);
  const auto row = [&](int _y) {
    return Mix(std::bit_cast<std::uint32_t>(_image.At(low.x, _y)), std::bit_cast<std::uint32_t>(_image.At(high.x, _y)),
               fine.x & 255);
  };
  return std::bit_cast<Pixel>(Mix(row(low.y), row(high.y), fine.y & 255));
}

// `_tint` runs from 0 to 1.
void Blend(Pixel _source, const glm::vec4& _tint, Pixel& _target) {
  if (_source == Pixel()) return;
  // Alpha is a fraction here: a solid texel with a tint alpha of 0.5 keeps half of the target. A
  // tint alpha of 0 keeps the whole target, which makes the blend additive.
  const float kept = 1 - _source.a * _tint.a / 255;
  const auto blend = [&](float _over, std::uint8_t _under) {
    return static_cast<std::uint8_t>(std::clamp(static_cast<int>(_over + _under * kept + 0.5f), 0, 255));
  };
  _target = {blend(_source.r * _tint.r, _target.r), blend(_source.g * _tint.g, _target.g),
             blend(_source.b * _tint.b, _target.b), 255};
}

// Twice the signed area of the triangle.
std::int64_t Cross(const Fixed& _from, const Fixed& _to, const Fixed& _point) {
  return (_to.x - _from.x) * (_point.y - _from.y) - (_to.y - _from.y) * (_point.x - _from.x);
}

// `_divisor` is positive.
std::int64_t FloorDivide(std::int64_t _value, std::int64_t _divisor) {
  // C++ division rounds towards zero. For -7 / 2 it gives -3 with remainder -1, and the correction
  // makes that -4.
  return _value / _divisor - (_value % _divisor < 0 ? 1 : 0);
}

void FillTriangle(std::array<Corner, 3> _corners, const Bitmap& _image, Texture::Filter _filter, Bitmap& _frame) {
  const std::int64_t signedArea = Cross(_corners[0].position, _corners[1].position, _corners[2].position);
  if (signedArea == 0) return;
  // Either winding is accepted. Swapping two corners makes the area positive, which the weights
  // and the edge rule below rely on.
  if (signedArea < 0) std::swap(_corners[1], _corners[2]);
  const double area = static_cast<double>(std::abs(signedArea));

  const auto [top, bottom] = std::minmax({_corners[0].position.y, _corners[1].position.y, _corners[2].position.y});
  const std::int64_t lastRow = std::min<std::int64_t>(bottom / SUBPIXELS, _frame.size.y - 1);
  for (std::int64_t y = std::max<std::int64_t>(top / SUBPIXELS, 0); y <= lastRow; ++y) {
    // Along a row, the weight of each corner is a linear function of the column, and inside all three are positive.
    std::array<std::int64_t, 3> weights;
    std::array<std::int64_t, 3> steps;
    std::int64_t first = 0;
    std::int64_t last = _frame.size.x - 1;
    for (int i = 0; i < 3; ++i) {
      const Fixed& from = _corners[(i + 1) % 3].position;
      const Fixed& to = _corners[(i + 2) % 3].position;
      // The weight is taken at the centre of the pixel in column 0, half a pixel in on both axes.
      // Moving one column to the right adds `steps[i]`.
      weights[i] = Cross(from, to, Fixed(0, y * SUBPIXELS) + SUBPIXELS / 2);
      steps[i] = (from.y - to.y) * SUBPIXELS;

      // A pixel exactly on an edge belongs to the triangle on its right, or else below it.
      const bool ownsEdge = steps[i] > 0 || (steps[i] == 0 && to.x > from.x);
      // Weights are whole numbers, so taking 1 off turns "at least zero" into "above zero" for an
      // edge that is not owned. Two triangles that share an edge thus never both fill a pixel on
      // it.
      const std::int64_t margin = weights[i] - (ownsEdge ? 0 : 1);
      // The first column where margin + step * x is not negative. A margin of -500 and a step of
      // 256 give 2, since -500 + 512 = 12 while column 1 is still at -244.
      if (steps[i] > 0) first = std::max(first, -FloorDivide(margin, steps[i]));
      if (steps[i] < 0) last = std::min(last, FloorDivide(margin, -steps[i]));
      // The weight of a horizontal edge is the same along the row, so the row is either unaffected
      // or emptied.
      if (steps[i] == 0 && margin < 0) last = -1;
    }
    if (first > last) continue;

    Vec2 texel, texelStep;
    glm::vec4 tint, tintStep;
    for (int i = 0; i < 3; ++i) {
      // The three weights add up to the area at any point, so the shares add up to 1.
      const float share = static_cast<float>((weights[i] + steps[i] * first) / area);
      const float shareStep = static_cast<float>(steps[i] / area);
      texel += _corners[i].texel * share;
      // The steps of the three shares add up to zero, so measuring from corner 0 does not alter
      // the sum. It makes the step exactly zero where all corners agree, as with a single tint.
      texelStep += (_corners[i].texel - _corners[0].texel) * shareStep;
      tint += _corners[i].color * share;
      tintStep += (_corners[i].color - _corners[0].color) * shareStep;
    }
    Pixel* const row = &_frame.At(static_cast<int>(first), static_cast<int>(y));
    for (int x = 0; x <= last - first; ++x) {
      const float along = static_cast<float>(x);
      Blend(Sample(_image, _filter, texel + texelStep * along), tint + tintStep * along, row[x]);
    }
  }
}

std::optional<Corner> ToCorner(const Vertex& _vertex, const Bitmap& _image) {
  const float scale = Viewport::GetScale();
  const Vec2 pixel(_vertex.position.x * scale, Viewport::GetPixelSize().y - _vertex.position.y * scale);
  // Written as a negation so that NaN is refused too.
  if (!(std::abs(pixel.x) < FARTHEST && std::abs(pixel.y) < FARTHEST)) return std::nullopt;
  const Pixel& color = _vertex.color;
  return Corner{Fixed(glm::round(pixel * float{SUBPIXELS})), _vertex.uv * Vec2(_image.size),
                glm::vec4(color.r, color.g, color.b, color.a) / 255.0f};
}

}  // namespace

void SoftwareDevice::Draw(const DrawList& _list, const Color& _background) {
  if (frame.size != Viewport::GetPixelSize()) frame = Bitmap(Viewport::GetPixelSize());
  std::ranges::fill(frame.pixels, Pixel::From(_background.WithAlpha(1)));

  textures.DropOrphans();
  for (const DrawList::Batch& batch : _list.GetBatches()) {
    const Bitmap& image = Upload(*batch.texture);
    const auto corner = [&](int _index) { return ToCorner(_list.GetVertices()[_list.GetIndices()[_index]], image); };
    for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
      const auto a = corner(i), b = corner(i + 1), c = corner(i + 2);
      // A triangle with a corner out of range is left out whole, not cut.
      if (a && b && c) FillTriangle({*a, *b, *c}, image, batch.texture->GetFilter(), frame);
    }
  }
}

void SoftwareDevice::Show() {
  SDL_Surface* const surface = window ? SDL_GetWindowSurface(window) : nullptr;
  if (!surface) return;
  // The temporary view lives until the end of this statement, long enough for the blit.
  SDL_BlitSurface(ViewAsSurface(frame).get(), nullptr, surface, nullptr);
  SDL_UpdateWindowSurface(window);
}

const Bitmap& SoftwareDevice::Upload(Texture& _texture) {
  Bitmap& copy = textures.Of(_texture);
  for (auto& [corner, bitmap] : _texture.TakePatches()) {
    // A patch that covers the whole texture becomes the copy without a pixel being copied. Patches
    // later in the sequence are written over it.
    if (bitmap.size == _texture.GetSize()) {
      copy = std::move(bitmap);
      continue;
    }
    if (copy.pixels.empty()) copy = Bitmap(_texture.GetSize());
    for (int y = 0; y < bitmap.size.y; ++y) {
      std::copy_n(&bitmap.At(0, y), bitmap.size.x, &copy.At(corner.x, corner.y + y));
    }
  }
  // Even a texture that has had no patches yet gets a bitmap of its full size, so that Sample has
  // pixels to read.
  if (copy.pixels.empty()) copy = Bitmap(_texture.GetSize());
  return copy;
}

}  // namespace engine
