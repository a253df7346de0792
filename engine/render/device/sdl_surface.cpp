#include "engine/render/device/sdl_surface.h"

#include <SDL.h>

#include <stdexcept>

namespace engine {

void SurfaceDeleter::operator()(SDL_Surface* _surface) const { SDL_FreeSurface(_surface); }

Surface ViewAsSurface(const Bitmap& _bitmap) {
  Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(_bitmap.pixels.data()), _bitmap.size.x,
                                                     _bitmap.size.y, 32, _bitmap.size.x * sizeof(Pixel),
                                                     SDL_PIXELFORMAT_RGBA32));
  if (!surface) ThrowSdlError("Cannot make a surface");
  SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
  return surface;
}

void ThrowSdlError(const std::string& _what) { throw std::runtime_error(_what + ": " + SDL_GetError()); }

}  // namespace engine
