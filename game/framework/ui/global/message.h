#pragma once

#include <string>

#include "engine/audio/audio_names.h"
#include "game/framework/animation/tween_holder.h"

namespace engine {
class CanvasGroup;
class Label;
}  // namespace engine

namespace Prototypes {

// The toast: a short notice that pops up and fades away. There is no queue; a new one replaces the one on screen.
class Message : public Component {
 public:
  void ShowMessage(std::string _message, bool _playSFX, float _onScreenTime);

 private:
  Ref<Object> graphic;
  Ref<CanvasGroup> canvasGroup;
  Ref<Label> messageText;
  AudioEvent showSFX;
  TweenHolder scaleTweenHolder;
  TweenHolder fadeTweenHolder;
  BOOST_DESCRIBE_CLASS(Message, (Component), (), (), (graphic, canvasGroup, messageText, showSFX))
};

}  // namespace Prototypes
