#pragma once

namespace engine {

class DrawList;

// The interface's steps of a frame, for the main loop and the display.
class Interface {
 public:
  // Hands this frame's input to the handlers. In a modal frame only the topmost canvas is hit.
  static void ProcessInput();

  // Lays everything out and moves what glides or blinks.
  static void Update(float _seconds);

  // The screen canvases, back to front.
  static void Draw(DrawList& _list);

  static void Clear();
};

}  // namespace engine
