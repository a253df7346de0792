#pragma once

#include <memory>

#include "engine/render/textures/texture.h"

namespace engine {

// An image that code paints pixel by pixel, with y up from the bottom left. Changes show the next time it is drawn.
class WritableTexture {
 public:
  explicit WritableTexture(glm::ivec2 _size, Texture::Filter _filter = Texture::Filter::Point);

  glm::ivec2 GetSize() const { return bitmap.size; }

  // Outside the image, writing does nothing.
  void SetPixel(int _x, int _y, const Color& _color);
  void Fill(const Color& _color);

  // For DrawList::AddQuad, in this frame only.
  TextureRegion GetRegion();

 private:
  bool Contains(int _x, int _y) const;

  Bitmap bitmap;
  Texture::Filter filter;
  std::shared_ptr<Texture> texture;
  int generation = 0;
  bool isChanged = true;
};

}  // namespace engine
