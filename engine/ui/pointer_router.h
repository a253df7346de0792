#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace engine {

// The running components of one object that implement a handler.
template <class Handler>
std::vector<Ref<Handler>> GetHandlers(const Object& _object) {
  std::vector<Ref<Handler>> handlers;
  for (const auto& component : _object.GetAllComponents()) {
    if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->IsRunning()) {
      handlers.push_back(handler);
    }
  }
  return handlers;
}

// The object itself or its nearest parent that has such a handler; null when none has.
template <class Handler>
Object* FindHandlerObject(Object* _object) {
  while (_object && GetHandlers<Handler>(*_object).empty()) _object = _object->GetParent();
  return _object;
}

// Follows each press from its down to its up, and turns it into the events of pointer.h.
class PointerRouter {
 public:
  void Route(const PointerInput& _input);
  void Route(const WheelInput& _input);

  // Ends every press without a click.
  void CancelAll();

 private:
  struct Press {
    PointerEvent event;
    Ref<Object> hit;
    Ref<Object> pressed;
    std::vector<Ref<PressHandler>> awaitingUp;
    Ref<Object> clickable;
    bool isDragging = false;
    std::vector<Ref<DragHandler>> dragged;
  };

  static void Begin(Press& _press);
  static void Follow(Press& _press, const Vec2& _position);
  static void TryBeginDrag(Press& _press);
  static void End(Press& _press, bool _mayClick);
  static void SendDown(Press& _press, Object* _target);
  static void SendUp(Press& _press);
  static bool EndsOnClickable(const Press& _press);

  std::vector<Press> presses;
};

}  // namespace engine
