/*
 * Keeps a tutorial's playing state and its completion callback; the flag falls before the callback
 * runs, which therefore sees the tutorial as ended.
 */
#include "game/run/tutorials/tutorial_base.h"

namespace Prototypes::Tutorial {

void TutorialBase::StartTutorial(Callback<TutorialBase&> _onComplete) {
  if (isPlaying) Logger::LogError("Tutorial already started!");
  onComplete = std::move(_onComplete);
  isPlaying = true;
}

void TutorialBase::CompleteTutorial() {
  isPlaying = false;
  onComplete(*this);
}

}  // namespace Prototypes::Tutorial
