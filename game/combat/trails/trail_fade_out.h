#pragma once

#include "engine/render/gradient.h"
#include "game/framework/foundation.h"

namespace engine {
class Trail;
}  // namespace engine

namespace Prototypes::Duvodoved::Gameplay {

// Fades a trail's colours out, and calls back on the first frame after the whole duration.
class TrailFadeOut : public Component {
 public:
  void StartFadeAnimation(float _animationTime, Callback<> _onComplete);
  void StartFadeAnimation(Callback<> _onComplete);
  void ResetTrailColors();
  // Ends the fade where it is, and calls back.
  void AnimationCompleted();

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Ref<Trail> trailRenderer;
  float fadeDuration = 0;
  Gradient originalGradient;
  Callback<> onComplete;
  Duration fadeTimer;
  bool isPlaying = false;
  BOOST_DESCRIBE_CLASS(TrailFadeOut, (Component), (), (), (trailRenderer, fadeDuration))
};

}  // namespace Prototypes::Duvodoved::Gameplay
