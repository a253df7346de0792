/*
 * Turns stored pixels back into plain colours and writes bitmaps as PNG files, throwing when SDL
 * reports a failure.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include "engine/render/device/sdl_surface.h"

namespace engine {

Color Pixel::ToColor() const {
  // Avoids dividing by zero below, where r 64 at a 128 gives a red of 0.5.
  if (a == 0) return Color::CLEAR;
  const float alpha = a;
  return {r / alpha, g / alpha, b / alpha, alpha / 255};
}

void Bitmap::SavePng(const std::filesystem::path& _file) const {
  // Dropping the alpha of premultiplied channels leaves exactly their look over black.
  const Surface opaque(SDL_ConvertSurfaceFormat(ViewAsSurface(*this).get(), SDL_PIXELFORMAT_RGB24, 0));
  if (!opaque || IMG_SavePNG(opaque.get(), _file.c_str()) != 0) ThrowSdlError("Cannot write " + _file.string());
}

void Bitmap::SaveTransparentPng(const std::filesystem::path& _file) const {
  if (IMG_SavePNG(CopyAsStraightAlpha(*this).get(), _file.c_str()) != 0)
    ThrowSdlError("Cannot write " + _file.string());
}

}  // namespace engine
