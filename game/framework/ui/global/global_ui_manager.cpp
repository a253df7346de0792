/*
 * Passes toast and fade requests on to the components that carry them out, so that callers need
 * only the singleton.
 */
#include "game/framework/ui/global/global_ui_manager.h"

#include "game/framework/ui/global/message.h"
#include "game/framework/ui/global/transition_screen.h"

namespace Prototypes {

void GlobalUIManager::ShowMessage(std::string _message, bool _playSFX, float _onScreenTime) {
  message->ShowMessage(std::move(_message), _playSFX, _onScreenTime);
}

void GlobalUIManager::FadeTransitionScreen(TransitionScreenFadeType _fadeType, Callback<> _onComplete) {
  // The start is the mirror of the target: FadeIn runs from 1 - 1 = 0 to 1, FadeOut from 1 to 0.
  // The alpha on screen at the time of the call plays no part.
  const float target = _fadeType == TransitionScreenFadeType::FadeIn ? 1 : 0;
  FadeTransitionScreen(1 - target, target, TRANSITION_TIME, std::move(_onComplete));
}

void GlobalUIManager::FadeTransitionScreen(float _startAlpha, float _targetAlpha, float _fadeTime,
                                           Callback<> _onComplete) {
  transitionScreen->FadeTransitionScreen(_startAlpha, _targetAlpha, _fadeTime, std::move(_onComplete));
}

}  // namespace Prototypes
