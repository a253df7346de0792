#pragma once

#include "engine/render/device/device.h"

struct SDL_Window;

namespace engine {

// Fills triangles on the processor by the rules of a graphics card: positions finer than a pixel, each pixel of a
// shared edge filled once, smooth sampling. SDL's own software renderer has none of the three, and no premultiplied
// blending. It serves for screenshots, and for a window where there is no graphics driver.
class SoftwareDevice : public Device {
 public:
  // Without a window, Show does nothing.
  explicit SoftwareDevice(SDL_Window* _window = nullptr) : window(_window) {}

  void Draw(const DrawList& _list, const Color& _background) override;
  void Show() override;
  Bitmap ReadPixels() override { return frame; }

 private:
  const Bitmap& Upload(Texture& _texture);

  SDL_Window* window;
  Bitmap frame;
  TextureCopies<Bitmap> textures;
};

}  // namespace engine
