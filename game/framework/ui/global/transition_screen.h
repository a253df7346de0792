#pragma once

#include "game/framework/foundation.h"

namespace engine {
class Image;
}

namespace Prototypes {

// The picture that covers the screen, and stops taps, between scenes. A second fade does not stop a running one.
class TransitionScreen : public Component {
 public:
  void FadeTransitionScreen(float _startAlpha, float _targetAlpha, float _time, Callback<> _onComplete = {});

 private:
  void OnCreate() override;

  Ref<Image> screenTransitionImage;
  BOOST_DESCRIBE_CLASS(TransitionScreen, (Component), (), (), (screenTransitionImage))
};

}  // namespace Prototypes
