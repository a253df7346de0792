#pragma once

#include "engine/core/math.h"

namespace engine {

// The window as the game sees it. Screen positions are in reference pixels, y up from the bottom left: the window is
// scaled so that 1080 x 1920 just fits, and a taller or wider one shows more than that along one axis.
class Viewport {
 public:
  static inline const Vec2 REFERENCE_SIZE{1080, 1920};

  static Vec2 GetSize() { return Vec2(pixelSize) / GetScale(); }
  static float GetAspect() { return static_cast<float>(pixelSize.x) / static_cast<float>(pixelSize.y); }

  // Window pixels to one reference pixel.
  static float GetScale() { return std::min(pixelSize.x / REFERENCE_SIZE.x, pixelSize.y / REFERENCE_SIZE.y); }

  static glm::ivec2 GetPixelSize() { return pixelSize; }
  static void SetPixelSize(glm::ivec2 _size) { pixelSize = glm::max(_size, 1); }

 private:
  static inline glm::ivec2 pixelSize{540, 960};
};

}  // namespace engine
