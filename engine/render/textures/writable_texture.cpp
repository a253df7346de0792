/*
 * Keeps the painted image in memory and sends it whole to a texture when a region is asked for
 * after a change. Several changes between two requests cost one upload.
 */
#include "engine/render/textures/writable_texture.h"

#include "engine/render/textures/atlas.h"

namespace engine {

WritableTexture::WritableTexture(glm::ivec2 _size, Texture::Filter _filter)
    : bitmap(glm::max(_size, 1)), filter(_filter) {}

void WritableTexture::SetPixel(int _x, int _y, const Color& _color) {
  if (!Contains(_x, _y)) return;
  // Rows are stored from the top: at a height of 16, y = 0 goes to row 15.
  bitmap.At(_x, bitmap.size.y - 1 - _y) = Pixel::From(_color);
  isChanged = true;
}

void WritableTexture::Fill(const Color& _color) {
  std::ranges::fill(bitmap.pixels, Pixel::From(_color));
  isChanged = true;
}

TextureRegion WritableTexture::GetRegion() {
  // Starts at 0, which the atlas never has, so the first call makes the texture. A new texture is
  // blank and needs the whole image again.
  if (std::exchange(generation, Atlas::GetGeneration()) != Atlas::GetGeneration()) {
    texture = std::make_shared<Texture>(bitmap.size, filter);
    isChanged = true;
  }
  if (std::exchange(isChanged, false)) {
    // While it is clipped away, no device takes the earlier writes.
    texture->TakePatches();
    texture->Write({0, 0}, bitmap);
  }
  return {texture.get()};
}

bool WritableTexture::Contains(int _x, int _y) const {
  return _x >= 0 && _y >= 0 && _x < bitmap.size.x && _y < bitmap.size.y;
}

}  // namespace engine
