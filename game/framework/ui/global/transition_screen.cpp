#include "game/framework/ui/global/transition_screen.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace Prototypes {

void TransitionScreen::OnCreate() { screenTransitionImage->GetObject().SetActive(false); }

void TransitionScreen::FadeTransitionScreen(float _startAlpha, float _targetAlpha, float _time,
                                            Callback<> _onComplete) {
  // Switched on at every step, because an earlier fade to 0 that ends meanwhile switches it off.
  const auto show = [this](float _alpha) {
    screenTransitionImage->GetObject().SetActive(true);
    screenTransitionImage->SetAlpha(_alpha);
  };
  const auto finish = [this, _targetAlpha, onComplete = std::move(_onComplete)] {
    if (_targetAlpha == 0) screenTransitionImage->GetObject().SetActive(false);
    onComplete();
  };
  show(_startAlpha);
  Tweens::Value(this, _startAlpha, _targetAlpha, _time, show).SetOnComplete({this, finish});
}

}  // namespace Prototypes
