/*
 * Follows each press from down to up and tells the handlers around the object that was hit. Begin
 * finds the target and sends the down, Follow turns moves into a drag once a handler wants one,
 * and End sends the up, then a click, then the end of the drag. Presses are found by pointer id,
 * so several can run side by side.
 */
#include "engine/ui/pointer_router.h"

#include "engine/core/guarded.h"
#include "engine/scene/ui_transform.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/screen_queries.h"

namespace engine {
namespace {

template <class Handler, class Argument>
void Send(const std::vector<Ref<Handler>>& _handlers, void (Handler::*_hook)(const Argument&),
          const Argument& _argument) {
  for (const Ref<Handler>& handler : _handlers) {
    // Tested right before its own call, since an earlier handler in the list may have destroyed
    // this one.
    if (handler) Guarded([&] { (handler.Get()->*_hook)(_argument); });
  }
}

bool HasWandered(const PointerEvent& _event) {
  return glm::distance(_event.position, _event.pressPosition) >= DragHandler::CLICK_SLACK;
}

}  // namespace

void PointerRouter::Route(const PointerInput& _input) {
  using enum PointerInput::Action;
  if (_input.action == Down) {
    return Begin(presses.emplace_back(Press{{_input.id, _input.position, _input.position}}));
  }

  const auto press = std::ranges::find(presses, _input.id, [](const Press& _each) { return _each.event.id; });
  // Moves and ups without a known press are ignored, as happens to a finger still down after
  // CancelAll.
  if (press == presses.end()) return;
  // An up is followed like a move first, so a drag hears of the last position before it ends.
  Follow(*press, _input.position);
  if (_input.action == Move) return;
  End(*press, _input.action == Up);
  presses.erase(press);
}

void PointerRouter::Route(const WheelInput& _input) {
  if (const Object* target = FindHandlerObject<WheelHandler>(ScreenQueries::HitAt(_input.position).Get())) {
    Send(GetHandlers<WheelHandler>(*target), &WheelHandler::OnWheel, _input.notches);
  }
}

void PointerRouter::CancelAll() {
  // The list is emptied before any handler runs, and passing false rules out a click.
  for (Press& press : std::exchange(presses, {})) End(press, false);
}

void PointerRouter::Begin(Press& _press) {
  _press.hit = ScreenQueries::HitAt(_press.event.position);
  _press.clickable = FindHandlerObject<ClickHandler>(_press.hit.Get());
  // A press whose click would go to the focused field leaves the focus there; any other press
  // takes it away.
  if (const Ref<TextField> field = TextField::GetFocused(); field && _press.clickable != &field->GetObject()) {
    field->Unfocus();
  }

  SendDown(_press, FindHandlerObject<PressHandler>(_press.hit.Get()));
  // Drag handlers on all the parents hear of this, because which of them will want the drag is not
  // known yet.
  for (const Object* object = _press.hit.Get(); object; object = object->GetParent()) {
    Send(GetHandlers<DragHandler>(*object), &DragHandler::OnDragPossible, _press.event);
  }
}

void PointerRouter::Follow(Press& _press, const Vec2& _position) {
  PointerEvent& event = _press.event;
  if (_position == event.position) return;
  event.delta = _position - std::exchange(event.position, _position);

  if (!_press.isDragging) TryBeginDrag(_press);
  if (!_press.isDragging) return;
  // The target is set only in Begin, so a drag that has once gone this far makes no click even if
  // the finger returns.
  if (HasWandered(event)) _press.clickable = nullptr;
  for (const Ref<DragHandler>& handler : _press.dragged) {
    // A handler that has been switched off misses the moves but still gets OnDragEnd.
    const Ref<Component> component = handler.As<Component>();
    if (component && component->IsRunning()) Guarded([&] { handler->OnDrag(event); });
  }
}

void PointerRouter::TryBeginDrag(Press& _press) {
  for (Object* object = _press.hit.Get(); object; object = object->GetParent()) {
    _press.dragged = GetHandlers<DragHandler>(*object);
    std::erase_if(_press.dragged, [&](const Ref<DragHandler>& _each) { return !_each->WantsDrag(_press.event); });
    if (_press.dragged.empty()) continue;

    _press.isDragging = true;
    if (_press.pressed != object) {
      // The up has to go first, because SendDown replaces awaitingUp and the old handlers would
      // never hear of it.
      SendUp(_press);
      SendDown(_press, object);
    }
    return Send(_press.dragged, &DragHandler::OnDragBegin, _press.event);
  }
}

void PointerRouter::End(Press& _press, bool _mayClick) {
  // Decided first, because the up may well move things.
  const bool isClick = _mayClick && EndsOnClickable(_press);
  SendUp(_press);
  if (isClick && _press.clickable) {
    Send(GetHandlers<ClickHandler>(*_press.clickable), &ClickHandler::OnPointerClick, _press.event);
  }
  Send(_press.dragged, &DragHandler::OnDragEnd, _press.event);
}

void PointerRouter::SendDown(Press& _press, Object* _target) {
  _press.pressed = _target;
  if (_target) _press.awaitingUp = GetHandlers<PressHandler>(*_target);
  Send(_press.awaitingUp, &PressHandler::OnPointerDown, _press.event);
}

void PointerRouter::SendUp(Press& _press) {
  // Emptied before the calls, so these handlers cannot get a second up.
  Send(std::exchange(_press.awaitingUp, {}), &PressHandler::OnPointerUp, _press.event);
}

bool PointerRouter::EndsOnClickable(const Press& _press) {
  if (!_press.clickable) return false;
  const Vec2& position = _press.event.position;
  // Compares the objects that handle the click, not the graphics hit, so sliding from one part of
  // a button to another still clicks.
  if (_press.clickable == FindHandlerObject<ClickHandler>(ScreenQueries::HitAt(position).Get())) return true;
  // A button that shrinks when pressed may have drawn its edge away from under a finger that stayed put.
  return _press.hit && !HasWandered(_press.event) && !UiOf(*_press.hit).GetWorldRect().Contains(position);
}

}  // namespace engine
