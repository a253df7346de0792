#pragma once

#include <memory>
#include <string>

#include "engine/render/bitmap.h"

struct SDL_Surface;

namespace engine {

struct SurfaceDeleter {
  void operator()(SDL_Surface* _surface) const;
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Shares the bitmap's pixels, for reading only.
Surface ViewAsSurface(const Bitmap& _bitmap);
// A copy whose colours are no longer premultiplied by alpha, as files and window icons keep them.
Surface CopyAsStraightAlpha(const Bitmap& _bitmap);

// Throws std::runtime_error with the library's reason after `_what`.
[[noreturn]] void ThrowSdlError(const std::string& _what);

}  // namespace engine
