/*
 * Bridges bitmaps and SDL surfaces, either by wrapping the pixels in place or by copying them with
 * alpha divided back out. A failure to make a surface is thrown as an exception. A view must not
 * outlive its bitmap, whose memory it uses.
 */
#include "engine/render/device/sdl_surface.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

void SurfaceDeleter::operator()(SDL_Surface* _surface) const { SDL_FreeSurface(_surface); }

Surface ViewAsSurface(const Bitmap& _bitmap) {
  Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(_bitmap.pixels.data()), _bitmap.size.x,
                                                     _bitmap.size.y, 32, _bitmap.size.x * sizeof(Pixel),
                                                     SDL_PIXELFORMAT_RGBA32));
  if (!surface) ThrowSdlError("Cannot make a surface");
  // A blit then copies the pixels as they are, with no blending by alpha.
  SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
  return surface;
}

Surface CopyAsStraightAlpha(const Bitmap& _bitmap) {
  Surface surface(SDL_CreateRGBSurfaceWithFormat(0, _bitmap.size.x, _bitmap.size.y, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) ThrowSdlError("Cannot make a surface");
  for (int y = 0; y < _bitmap.size.y; ++y) {
    // The pitch is in bytes and may exceed the width of the pixels.
    auto* row = reinterpret_cast<Pixel*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < _bitmap.size.x; ++x) {
      const Pixel& pixel = _bitmap.At(x, y);
      // Half the alpha is added to round: 64 at alpha 128 gives (16320 + 64) / 128 = 128. The cap
      // catches channels greater than their alpha.
      const auto straight = [&](std::uint8_t _channel) {
        return static_cast<std::uint8_t>(pixel.a == 0 ? 0 : std::min(255, (_channel * 255 + pixel.a / 2) / pixel.a));
      };
      row[x] = {straight(pixel.r), straight(pixel.g), straight(pixel.b), pixel.a};
    }
  }
  return surface;
}

void ThrowSdlError(const std::string& _what) { throw std::runtime_error(_what + ": " + SDL_GetError()); }

}  // namespace engine
