#pragma once

#include "engine/scene/component.h"

namespace engine {
class Tween;
}

namespace sdk {

// Squeezes its object for a moment and lets it spring back.
class PressAnimation : public engine::Component {
 public:
  // Does nothing while it is already playing.
  void Play();
  bool IsPlaying() const { return static_cast<bool>(tween); }

 private:
  float seconds = 0.2f;
  float pressedScale = 0.88f;
  engine::Ref<engine::Tween> tween;
  BOOST_DESCRIBE_CLASS(PressAnimation, (engine::Component), (), (), (seconds, pressedScale))
};

}  // namespace sdk
