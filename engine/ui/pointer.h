#pragma once

#include "engine/core/math.h"

// A component hears of pointers by implementing these. An event goes to the graphic that was hit or else to its
// nearest parent with a running handler of that kind, and there to every such handler. Handlers may destroy anything.
namespace engine {

// In screen positions.
struct PointerEvent {
  int id = 0;
  Vec2 position;
  Vec2 pressPosition;
  Vec2 delta;  // Since the event before; Input::GetTouches has it by the frame.
};

// Whoever gets the down gets the up, once, even if it has been switched off since. When a drag starts on another
// object, the up comes at once, and that object's press handlers take the press over.
class PressHandler {
 public:
  virtual ~PressHandler() = default;
  virtual void OnPointerDown(const PointerEvent& _event) = 0;
  virtual void OnPointerUp(const PointerEvent& _event) = 0;
};

// A press and release over the same handler, with no drag between. It comes after the up.
class ClickHandler {
 public:
  virtual ~ClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& _event) = 0;
};

// A drag goes to the nearest handler that wants it, and ends after the up.
class DragHandler {
 public:
  // How far a finger may wander and still make a click.
  static constexpr float CLICK_SLACK = 24;

  virtual ~DragHandler() = default;

  // A press began that may turn into a drag of this handler.
  virtual void OnDragPossible(const PointerEvent& /*_event*/) {}
  // Asked at each move until someone says yes.
  virtual bool WantsDrag(const PointerEvent& /*_event*/) const { return true; }
  virtual void OnDragBegin(const PointerEvent& /*_event*/) {}
  virtual void OnDrag(const PointerEvent& _event) = 0;
  virtual void OnDragEnd(const PointerEvent& /*_event*/) {}
};

class WheelHandler {
 public:
  virtual ~WheelHandler() = default;
  virtual void OnWheel(const Vec2& _notches) = 0;
};

}  // namespace engine
