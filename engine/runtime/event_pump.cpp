/*
 * Drains SDL's event queue and turns the events it knows into engine calls. Mouse, wheel, key and
 * text events are pushed to Input, with positions converted by the window, while quitting,
 * resizing, device resets and minimising go to Application, Window and MainLoop. Other events fall
 * through the switches and are dropped. The clipboard connection lasts as long as the pump, and
 * destroying a pump clears whatever is connected, so two should not overlap.
 */
#include "engine/runtime/event_pump.h"

#include <SDL.h>

#include <memory>
#include <utility>

#include "engine/core/application.h"
#include "engine/input/clipboard.h"
#include "engine/input/input.h"
#include "engine/render/window.h"
#include "engine/runtime/main_loop.h"

namespace engine {
namespace {

// Scancodes name a key's place on the keyboard, not its letter, so W, A, S and D keep their shape
// on other layouts. Two places may share one Key, as the Enter and Control keys do.
constexpr std::pair<SDL_Scancode, Key> KEYS[] = {
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_C, Key::C},
    {SDL_SCANCODE_V, Key::V},
    {SDL_SCANCODE_0, Key::Digit0},
    {SDL_SCANCODE_EQUALS, Key::Equals},
    {SDL_SCANCODE_MINUS, Key::Minus},
    {SDL_SCANCODE_LEFTBRACKET, Key::LeftBracket},
    {SDL_SCANCODE_RIGHTBRACKET, Key::RightBracket},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_LCTRL, Key::Control},
    {SDL_SCANCODE_RCTRL, Key::Control},
};

Key KeyAt(SDL_Scancode _place) {
  // SDL numbers 1 to 9 consecutively, so SDL_SCANCODE_3 gives DigitKey(3). Its 0 comes after 9,
  // outside this range, and is therefore in the table.
  if (_place >= SDL_SCANCODE_1 && _place <= SDL_SCANCODE_9) return DigitKey(_place - SDL_SCANCODE_1 + 1);
  for (const auto& [place, key] : KEYS) {
    if (place == _place) return key;
  }
  return Key::None;
}

void HandleWindowEvent(const SDL_WindowEvent& _event, Window& _window) {
  switch (_event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      return MainLoop::SetInBackground(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return MainLoop::SetInBackground(false);
    // The release of a key held now may go to another window, so all are let go here. The game
    // itself runs on: losing focus does not count as the background.
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return Input::ReleaseAll();
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return _window.SyncSize();
  }
}

void HandleEvent(const SDL_Event& _event, Window& _window) {
  using enum PointerInput::Action;
  switch (_event.type) {
    case SDL_QUIT:
      return Application::RequestQuit();
    case SDL_WINDOWEVENT:
      return HandleWindowEvent(_event.window, _window);
    case SDL_RENDER_DEVICE_RESET:
      return _window.RecoverDevice();
    case SDL_MOUSEMOTION:
      return Input::Push(PointerInput{Move, _window.ToScreen(Vec2(_event.motion.x, _event.motion.y))});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (_event.button.button != SDL_BUTTON_LEFT) return;
      return Input::Push(PointerInput{_event.type == SDL_MOUSEBUTTONDOWN ? Down : Up,
                                      _window.ToScreen(Vec2(_event.button.x, _event.button.y))});
    case SDL_MOUSEWHEEL:
      return Input::Push(WheelInput{_window.ToScreen(Vec2(_event.wheel.mouseX, _event.wheel.mouseY)),
                                    {_event.wheel.preciseX, _event.wheel.preciseY}});
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // SDL repeats the key-down event while a key is held, and the repeat flag is not passed on,
      // so several presses can come before one release. A key missing from the table is pushed as
      // Key::None.
      return Input::Push(KeyInput{KeyAt(_event.key.keysym.scancode), _event.type == SDL_KEYDOWN});
    case SDL_TEXTINPUT:
      return Input::Push(TextInput{_event.text.text});
  }
}

std::string ReadClipboard() {
  // SDL allocates this text and wants it back through SDL_free. The returned string is built
  // before the pointer frees it.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

}  // namespace

EventPump::EventPump(Window& _window) : window(_window) {
  // The click that brings the window to the front counts too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  Clipboard::Connect(ReadClipboard, [](const std::string& _text) { SDL_SetClipboardText(_text.c_str()); });
}

EventPump::~EventPump() { Clipboard::Connect({}, {}); }

void EventPump::Pump(double _maxWaitSeconds) {
  // Given a null event, SDL leaves the one that ended the wait in the queue, so the loop below
  // still handles it. A wait of 0.1 s becomes 100 ms.
  if (_maxWaitSeconds > 0) SDL_WaitEventTimeout(nullptr, RoundToInt(_maxWaitSeconds * 1000));
  for (SDL_Event event; SDL_PollEvent(&event);) HandleEvent(event, *window);
}

}  // namespace engine
