#include "engine/render/textures/atlas.h"

#include <optional>

#include "engine/core/viewport.h"

namespace engine {
namespace {

// The atlas starts over beyond this many pages, of 16 MB each, unless one frame needs them.
constexpr size_t PAGE_BUDGET = 3;
// The heights of shelves are multiples of this, so that similar bitmaps share one.
constexpr int SHELF_STEP = 8;

// Packs bitmaps side by side on shelves, which are stacked from the top.
class Page {
 public:
  Texture& GetTexture() const { return *texture; }

  std::optional<glm::ivec2> TryReserve(glm::ivec2 _size) {
    const int height = (_size.y + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    for (Shelf& shelf : shelves) {
      const bool isSnug = shelf.height >= height && shelf.height <= height + height / 4;
      if (isSnug && shelf.filled + _size.x <= Atlas::PAGE_SIDE) {
        return glm::ivec2(std::exchange(shelf.filled, shelf.filled + _size.x), shelf.top);
      }
    }
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (top + height > Atlas::PAGE_SIDE) return std::nullopt;
    shelves.push_back({top, height, _size.x});
    return glm::ivec2(0, top);
  }

 private:
  struct Shelf {
    int top;
    int height;
    int filled;
  };

  std::shared_ptr<Texture> texture = std::make_shared<Texture>(glm::ivec2(Atlas::PAGE_SIDE));
  std::vector<Shelf> shelves;
};

std::vector<Page> pages;
std::vector<std::shared_ptr<Texture>> oversized;
TextureRegion white;
float pagesScale = 0;
// How many pages the first frame after a clearing filled; unknown until that frame is over.
std::optional<size_t> pagesOfOneFrame;

// Smooth sampling reaches half a pixel beyond a region. Repeating the edge there keeps neighbours out, and lets tiles
// meet without a seam.
Bitmap WithRepeatedEdge(const Bitmap& _bitmap) {
  Bitmap framed(_bitmap.size + 2);
  if (_bitmap.pixels.empty()) return framed;
  for (int y = 0; y < framed.size.y; ++y) {
    const Pixel* const row = &_bitmap.At(0, std::clamp(y - 1, 0, _bitmap.size.y - 1));
    framed.At(0, y) = row[0];
    std::copy_n(row, _bitmap.size.x, &framed.At(1, y));
    framed.At(framed.size.x - 1, y) = row[_bitmap.size.x - 1];
  }
  return framed;
}

TextureRegion Store(const Bitmap& _bitmap, Texture& _texture, glm::ivec2 _corner) {
  _texture.Write(_corner, WithRepeatedEdge(_bitmap));
  const Vec2 topLeft = Vec2(_corner + 1) / Vec2(_texture.GetSize());
  const Vec2 bottomRight = Vec2(_corner + 1 + _bitmap.size) / Vec2(_texture.GetSize());
  return {&_texture, {topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
}

}  // namespace

TextureRegion Atlas::Add(const Bitmap& _bitmap) {
  const glm::ivec2 size = _bitmap.size + 2;
  if (size.x > PAGE_SIDE || size.y > PAGE_SIDE) return AddAlone(_bitmap, oversized.emplace_back());

  // Only the newest page takes more, so that what first shows together is drawn together.
  std::optional<glm::ivec2> corner = pages.empty() ? std::nullopt : pages.back().TryReserve(size);
  if (!corner) corner = pages.emplace_back().TryReserve(size);
  return Store(_bitmap, pages.back().GetTexture(), *corner);
}

TextureRegion Atlas::AddAlone(const Bitmap& _bitmap, std::shared_ptr<Texture>& _holder) {
  _holder = std::make_shared<Texture>(_bitmap.size + 2);
  return Store(_bitmap, *_holder, {0, 0});
}

TextureRegion Atlas::GetWhite() {
  if (!white.texture) {
    Bitmap dot({1, 1});
    dot.At(0, 0) = Pixel::White(255);
    white = Add(dot).Crop(Vec2(0.5f), Vec2(0.5f));
  }
  return white;
}

int Atlas::GetPageCount() { return static_cast<int>(pages.size()); }

void Atlas::Clear() {
  ++generation;
  pages.clear();
  oversized.clear();
  white = {};
  pagesOfOneFrame.reset();
}

void Atlas::BeginFrame() {
  if (!pagesOfOneFrame && !pages.empty()) pagesOfOneFrame = pages.size();
  const bool isOverfull = pages.size() > std::max(PAGE_BUDGET, pagesOfOneFrame.value_or(0) + 1);
  if (std::exchange(pagesScale, Viewport::GetScale()) != Viewport::GetScale() || isOverfull) Clear();
}

}  // namespace engine
