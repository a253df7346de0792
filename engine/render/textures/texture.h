#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/render/bitmap.h"

namespace engine {

// An image that triangles can show, always held by a shared_ptr. It keeps only the writes that have not yet reached the
// device; the device holds the pixels, and frees them once this is gone.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  enum class Filter { Smooth, Point };

  struct Patch {
    glm::ivec2 corner;  // Top left.
    Bitmap bitmap;
  };

  explicit Texture(glm::ivec2 _size, Filter _filter = Filter::Smooth) : size(_size), filter(_filter) {}

  glm::ivec2 GetSize() const { return size; }
  Filter GetFilter() const { return filter; }

  void Write(glm::ivec2 _corner, Bitmap _bitmap) { patches.push_back({_corner, std::move(_bitmap)}); }
  std::vector<Patch> TakePatches() { return std::exchange(patches, {}); }

 private:
  glm::ivec2 size;
  Filter filter;
  std::vector<Patch> patches;
};

// A rectangle of a texture. Its corners are fractions of the texture, counted from the top left.
struct TextureRegion {
  Texture* texture = nullptr;
  Vec2 bottomLeft{0, 1};
  Vec2 topRight{1, 0};

  // The texture coordinates of a point given in fractions of the region, y up.
  Vec2 At(const Vec2& _fraction) const { return bottomLeft + (topRight - bottomLeft) * _fraction; }
  TextureRegion Crop(const Vec2& _min, const Vec2& _max) const { return {texture, At(_min), At(_max)}; }
};

}  // namespace engine
