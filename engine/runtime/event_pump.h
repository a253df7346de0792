#pragma once

#include "engine/core/ref.h"

namespace engine {

class Window;

// Passes on what the desktop says to a window: the mouse and the keyboard go to the input queue, minimising and closing
// to the application. While it lives, the clipboard is the desktop's.
class EventPump {
 public:
  explicit EventPump(Window& _window);
  EventPump(const EventPump&) = delete;
  ~EventPump();

  // Handles every waiting event. When there is none, it first waits that long for one.
  void Pump(double _maxWaitSeconds = 0);

 private:
  Ref<Window> window;
};

}  // namespace engine
