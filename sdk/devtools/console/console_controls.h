#pragma once

#include "engine/scene/ui_transform.h"

namespace sdk {

// Marks the object that holds the console's input line.
class Input : public engine::Component {
 public:
  void SetActive(bool _active) { GetObject().SetActive(_active); }

  BOOST_DESCRIBE_CLASS(Input, (engine::Component), (), (), ())
};

// The hidden area that counts presses in a row. It reads them raw, so it takes no tap away from the game.
class ActionButton : public engine::Component {
 public:
  static void Reset() { actions_couted = 0; }

  static inline int actions_couted = 0;

 private:
  void OnFirstFrame() override;
  void OnUpdate() override;

  engine::Ref<engine::UiTransform> rect_transform;
  BOOST_DESCRIBE_CLASS(ActionButton, (engine::Component), (), (), ())
};

// Makes a button small enough for a portrait screen.
class ButtonResize : public engine::Component {
  void OnEnable() override;

  engine::Ref<engine::UiTransform> rt;
  BOOST_DESCRIBE_CLASS(ButtonResize, (engine::Component), (), (), (rt))
};

}  // namespace sdk
