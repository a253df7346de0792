/*
 * Types a text into a label from a routine. Type stores the text, the label and the routine's
 * handle in currentAnimation, from which TypeLetters reads as it goes and StopTextAnimation writes
 * the rest at once.
 */
#include "game/run/dialogs/typing_animation.h"

#include "engine/ui/label.h"
#include "game/framework/audio/audio_manager.h"
#include "platform/text/utf8.h"

namespace Prototypes::Dialogs {

RoutineHandle TypingAnimation::Type(std::string _textToType, Label& _text, bool _keepExistingText,
                                    Callback<> _onComplete) {
  // The old routine would go on writing its letters among the new ones. Its completion does not
  // run.
  currentAnimation.Routine.Stop();
  currentAnimation = {std::move(_textToType), _keepExistingText ? _text.GetText() : "", _text, {}};
  const RoutineHandle routine = StartRoutine(TypeLetters(std::move(_onComplete)));
  // An empty text has completed by now, and its completion may have begun another.
  if (routine.IsRunning()) currentAnimation.Routine = routine;
  return routine;
}

void TypingAnimation::StopTextAnimation() {
  if (!IsTyping()) return;
  std::exchange(currentAnimation.Routine, {}).Stop();
  currentAnimation.Text->SetText(currentAnimation.ExistingText + currentAnimation.TextToType);
}

Routine TypingAnimation::TypeLetters(Callback<> _onComplete) {
  AudioManager::PostEvent(onShowTextSFX);
  std::string written = currentAnimation.ExistingText;
  for (const char32_t letter : platform::DecodeUtf8(currentAnimation.TextToType)) {
    platform::AppendUtf8(written, letter);
    currentAnimation.Text->SetText(written);
    co_await Wait::Seconds(_timeBeforeNextLetter);
  }
  // Cleared before the completion, which may call Type again and would then stop the very routine
  // it is running in.
  currentAnimation.Routine = {};
  _onComplete();
}

}  // namespace Prototypes::Dialogs
