#pragma once

#include <memory>

#include "engine/render/textures/texture.h"

namespace engine {

// The shared pages that pictures and glyphs are packed into, so that a frame takes few draw calls. Nothing is ever
// taken out singly: between two frames the whole atlas starts over when the window's scale changes, the device is lost
// or too many pages have filled. Whoever keeps a region keeps its generation too, and adds the bitmap again.
class Atlas {
 public:
  static constexpr int PAGE_SIDE = 2048;

  // Call it while drawing. The bitmap needs no margin: its edge pixels are repeated around it.
  static TextureRegion Add(const Bitmap& _bitmap);

  // The same on a texture of its own, which lasts as long as `_holder` keeps it and the generation stays.
  static TextureRegion AddAlone(const Bitmap& _bitmap, std::shared_ptr<Texture>& _holder);

  // For plain colour.
  static TextureRegion GetWhite();

  static int GetPageCount();

  // Never 0.
  static int GetGeneration() { return generation; }

  // Only between frames.
  static void Clear();
  static void BeginFrame();

 private:
  static inline int generation = 1;
};

}  // namespace engine
