#pragma once

#include <memory>
#include <string>

#include "engine/render/display.h"

struct SDL_Window;

namespace engine {

class Device;

// The game's window: resizable, and at first 9:16 and as tall as suits the desktop. It starts the video system, but
// reads no events: whoever does passes on those named below.
class Window : public Display {
 public:
  // Throws std::runtime_error, with the reason, when there is no screen to open it on.
  explicit Window(const std::string& _title);
  ~Window() override;

  // Draws the scene as it stands and shows it. This may wait for the screen's refresh, but need not.
  void Present();
  Bitmap Capture() override;

  // The picture that the desktop shows for the window, as in its task bar.
  void SetIcon(const Bitmap& _picture);

  // After a resize: tells Viewport the size.
  void SyncSize();
  // After the graphics device was reset: every texture is made again.
  void RecoverDevice();

  // From the position in a mouse event to a screen position.
  Vec2 ToScreen(const Vec2& _windowPoint) const;

  // Of the screen that it is on; 60 when that does not say.
  int GetRefreshRate() const;

 private:
  struct Closer {
    void operator()(SDL_Window* _window) const;
  };

  std::unique_ptr<SDL_Window, Closer> window;
  std::unique_ptr<Device> device;
};

}  // namespace engine
