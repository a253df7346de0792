#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/key.h"

namespace engine {

// The mouse acts as the finger with this id. Real fingers take any other.
inline constexpr int MOUSE_POINTER = 0;

// A finger or the mouse. Positions are screen positions: reference pixels, y up from the bottom left.
struct PointerInput {
  // Cancel is a release that the player did not mean, which never makes a click.
  enum class Action { Down, Move, Up, Cancel };

  Action action = Action::Move;
  Vec2 position;
  int id = MOUSE_POINTER;
};

// Going down again while it is held is the keyboard's repeat, which only text fields heed.
struct KeyInput {
  Key key = Key::None;
  bool isDown = true;
};

// Typed characters, as UTF-8.
struct TextInput {
  std::string text;
};

struct WheelInput {
  Vec2 position;
  Vec2 notches;  // Positive is to the right, and away from the player.
};

using InputEvent = std::variant<PointerInput, KeyInput, TextInput, WheelInput>;

// One press, from the frame in which it began to the frame in which it ended. Those may be the same frame.
struct Touch {
  int id = MOUSE_POINTER;
  Vec2 startPosition;
  Vec2 position;
  Vec2 delta;  // Since the frame before.
  bool began = false;
  bool ended = false;
};

// What the player does. The window and the playtest driver push events at any time; each frame takes all that are
// waiting, and everything read here stays the same throughout that frame.
class Input {
 public:
  static void Push(InputEvent _event);
  // Lets go of every key and cancels every press, after the events already waiting.
  static void ReleaseAll();

  static bool WasKeyPressed(Key _key);
  static bool WasKeyReleased(Key _key);
  // A key that went down and up within one frame counts as held for that frame.
  static bool IsKeyHeld(Key _key);
  // The arrow keys and W, A, S, D: -1, 0 or 1 on each axis, y up.
  static Vec2 GetKeyAxes();

  // Whatever they are over, oldest first.
  static const std::vector<Touch>& GetTouches();
  // The first press that began in this frame; null when none did.
  static const Touch* GetNewTouch();

  // This frame's events in order, less the moves and releases of pointers that were not down.
  static const std::vector<InputEvent>& GetEvents();

  // For the main loop.
  static void BeginFrame();
  static void Clear();
};

}  // namespace engine
