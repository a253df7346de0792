#pragma once

#include <string>

#include "engine/audio/audio_names.h"
#include "game/framework/foundation.h"

namespace engine {
class Label;
}  // namespace engine

namespace Prototypes::Dialogs {

// Writes a text into a label one character at a time, and never more than one to a frame.
class TypingAnimation : public Component {
 public:
  RoutineHandle Type(std::string _textToType, Label& _text, bool _keepExistingText, Callback<> _onComplete = {});
  // Shows the whole text at once, without the completion.
  void StopTextAnimation();
  bool IsTyping() const { return currentAnimation.Routine.IsRunning(); }

 private:
  struct Animation {
    std::string TextToType;
    std::string ExistingText;  // Empty unless it is kept.
    Ref<Label> Text;
    RoutineHandle Routine;
  };

  Routine TypeLetters(Callback<> _onComplete);

  float _timeBeforeNextLetter = 0;
  AudioEvent onShowTextSFX;
  Animation currentAnimation;
  BOOST_DESCRIBE_CLASS(TypingAnimation, (Component), (), (), (_timeBeforeNextLetter, onShowTextSFX))
};

}  // namespace Prototypes::Dialogs
