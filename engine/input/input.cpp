/*
 * Queues what the player does and turns it, once a frame, into state that holds still until the
 * next frame. Push and ReleaseAll only append to `waiting`. BeginFrame drops whatever lasted a
 * single frame, then replays the queue through the Apply overloads, which update the touches and
 * key sets and log the events. The getters read only that state, so an event pushed after
 * BeginFrame shows up one frame later.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <boost/mp11.hpp>
#include <optional>
#include <utility>

namespace engine {
namespace {

using Keys = std::bitset<boost::mp11::mp_size<boost::describe::describe_enumerators<Key>>::value>;

// An empty entry stands for ReleaseAll.
std::vector<std::optional<InputEvent>> waiting;
std::vector<InputEvent> events;
std::vector<Touch> touches;
Keys held, pressed, released;

size_t Bit(Key _key) { return static_cast<size_t>(_key); }

Touch* FindOpenTouch(int _id) {
  const auto found = std::ranges::find_if(touches, [&](const Touch& _each) { return _each.id == _id && !_each.ended; });
  return found == touches.end() ? nullptr : &*found;
}

void Apply(const PointerInput& _input) {
  using enum PointerInput::Action;
  Touch* touch = FindOpenTouch(_input.id);
  if (_input.action == Down) {
    // The release of the press before got lost, as it may outside the window.
    if (touch) Apply(PointerInput{Cancel, touch->position, touch->id});
    // An ended touch with the same id may still be in the list until the next BeginFrame, which is
    // why FindOpenTouch skips ended ones.
    touches.push_back({.id = _input.id, .startPosition = _input.position, .position = _input.position, .began = true});
  } else if (touch) {
    // Summed, since several moves may arrive in one frame: x going from 10 to 13 and then to 18
    // gives 3 + 5 = 8.
    touch->delta += _input.position - std::exchange(touch->position, _input.position);
    touch->ended = _input.action != Move;
  } else {
    return;
  }
  events.emplace_back(_input);
}

void Apply(const KeyInput& _input) {
  if (_input.key == Key::None) return;
  const size_t bit = Bit(_input.key);
  // Only a change counts as a press or a release. A repeat leaves both sets alone but is still
  // logged below.
  if (held[bit] != _input.isDown) (_input.isDown ? pressed : released).set(bit);
  held[bit] = _input.isDown;
  events.emplace_back(_input);
}

void Apply(const TextInput& _input) { events.emplace_back(_input); }

void Apply(const WheelInput& _input) { events.emplace_back(_input); }

void ApplyReleaseAll() {
  // A Cancel marks a touch as ended but never adds or removes one, so the list can be walked
  // meanwhile.
  for (const Touch& touch : touches) Apply(PointerInput{PointerInput::Action::Cancel, touch.position, touch.id});
  for (size_t bit = 0; bit < held.size(); ++bit) {
    if (held[bit]) Apply(KeyInput{static_cast<Key>(bit), false});
  }
}

float AxisOf(Key _negative, Key _negativeToo, Key _positive, Key _positiveToo) {
  const bool negative = Input::IsKeyHeld(_negative) || Input::IsKeyHeld(_negativeToo);
  const bool positive = Input::IsKeyHeld(_positive) || Input::IsKeyHeld(_positiveToo);
  // Both directions at once give 1 - 1 = 0, and two keys for the same direction still give 1.
  return static_cast<float>(positive - negative);
}

}  // namespace

void Input::Push(InputEvent _event) { waiting.emplace_back(std::move(_event)); }

void Input::ReleaseAll() { waiting.emplace_back(); }

bool Input::WasKeyPressed(Key _key) { return pressed[Bit(_key)]; }

bool Input::WasKeyReleased(Key _key) { return released[Bit(_key)]; }

bool Input::IsKeyHeld(Key _key) { return held[Bit(_key)] || pressed[Bit(_key)]; }

Vec2 Input::GetKeyAxes() {
  return {AxisOf(Key::Left, Key::A, Key::Right, Key::D), AxisOf(Key::Down, Key::S, Key::Up, Key::W)};
}

const std::vector<Touch>& Input::GetTouches() { return touches; }

// The result points into `touches`, so it must not be kept beyond the next BeginFrame or Clear.
const Touch* Input::GetNewTouch() {
  const auto found = std::ranges::find_if(touches, &Touch::began);
  return found == touches.end() ? nullptr : &*found;
}

const std::vector<InputEvent>& Input::GetEvents() { return events; }

void Input::BeginFrame() {
  events.clear();
  pressed.reset();
  released.reset();
  std::erase_if(touches, [](const Touch& _each) { return _each.ended; });
  for (Touch& touch : touches) {
    touch.began = false;
    touch.delta = {};
  }

  for (const std::optional<InputEvent>& event : std::exchange(waiting, {})) {
    if (event) {
      std::visit([](const auto& _input) { Apply(_input); }, *event);
    } else {
      ApplyReleaseAll();
    }
  }
}

void Input::Clear() {
  waiting.clear();
  touches.clear();
  // With the queue, touches and held keys already gone, BeginFrame has nothing to replay and only
  // wipes the events and the two key sets, so no releases are reported.
  held.reset();
  BeginFrame();
}

}  // namespace engine
