#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/render/draw_list.h"

namespace engine {

class SoftwareDevice;

// Somewhere that frames are drawn to. A frame is the main camera's background and world, then whatever OnDrawScreen
// adds, at the size that Viewport gives.
class Display : public Tracked {
 public:
  // For the screen canvases. The list's view is the identity, so world x and y are screen positions.
  static inline Event<DrawList&> OnDrawScreen;

  // Draws the scene as it stands and returns the picture.
  virtual Bitmap Capture() = 0;

  // All of a frame's work short of the device. The list is good until the next call.
  const DrawList& Compose();

 protected:
  static Color GetBackground();

 private:
  DrawList list;
};

// Draws into memory, without a screen or a graphics driver. It matches a window to within rounding.
class OffscreenDisplay : public Display {
 public:
  OffscreenDisplay();
  ~OffscreenDisplay() override;

  Bitmap Capture() override;

 private:
  std::unique_ptr<SoftwareDevice> device;
};

}  // namespace engine
