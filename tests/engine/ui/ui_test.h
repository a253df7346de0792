/*
 * Gives UI tests a finger and a ruler. Scene text becomes a canvas, pointer events go into the
 * engine's input queue with a frame run after each, and boxes or texts are read back for
 * comparison. Tapping and dragging are built from the same single send, so a press and its release
 * never share a frame.
 */
#pragma once

#include "engine/input/input.h"
#include "engine/ui/screen_queries.h"
#include "tests/support/engine_test.h"

// An engine with a finger on it.
class UiTest : public EngineTest {
 protected:
  using Action = engine::PointerInput::Action;

  // A scene of one canvas with these children, written as a map.
  void LoadCanvas(std::string_view _children) {
    // Doubled braces come out as single ones. The caller passes the entries alone, without braces
    // around them.
    LoadScene(fmt::format("children: {{Screen: {{extends: templates/ui/canvas, children: {{{}}}}}}}", _children));
    Step();
  }

  void Send(Action _action, engine::Vec2 _position, int _id = 0) {
    engine::Input::Push(engine::PointerInput{_action, _position, _id});
    Step();
  }

  void Tap(engine::Vec2 _position) {
    Send(Action::Down, _position);
    Send(Action::Up, _position);
  }
  // With no point to tap, value() throws, so the test fails here rather than tapping elsewhere.
  void Tap(std::string_view _name) { Tap(engine::ScreenQueries::FindTapPoint(FindObject(_name)).value()); }

  // The finger stays down at the end.
  void Drag(engine::Vec2 _from, engine::Vec2 _to, int _frames) {
    Send(Action::Down, _from);
    // Starting at 1 skips the place already pressed, and the last move lands on _to: three frames
    // give 1/3, 2/3 and 1.
    for (int i = 1; i <= _frames; ++i) Send(Action::Move, engine::Lerp(_from, _to, 1.0f * i / _frames));
  }

  engine::Rect BoxOf(std::string_view _name) { return engine::UiOf(FindObject(_name)).GetWorldRect(); }

  static std::vector<std::string> TextsOf(const std::vector<engine::ScreenItem>& _items) {
    std::vector<std::string> texts;
    for (const engine::ScreenItem& item : _items) texts.push_back(item.text);
    return texts;
  }
};

MATCHER_P4(IsBox, x, y, width, height, "") {
  *result_listener << fmt::format("it is {}, {}, {}, {}", arg.min.x, arg.min.y, arg.size.x, arg.size.y);
  // The tolerance is for the four differences taken together as one distance, not for each.
  return glm::distance(glm::vec4(arg.min, arg.size), glm::vec4(x, y, width, height)) < 0.1f;
}
