#pragma once

#include "game/framework/animation/tween_holder.h"

namespace Prototypes {

// Pops an object in from nothing, and shrinks it away again.
class ShowHideAnimation : public Component {
 public:
  void PlayAppear(Callback<> _onComplete = {}) { Play(Vec3(0), appearScale, Ease::OutBack, std::move(_onComplete)); }
  void PlayHide(Callback<> _onComplete = {}) { Play(Vec3(1), Vec3(0), Ease::InBack, std::move(_onComplete)); }
  // Without the completion.
  void Stop() { scaleAnimTweenHolder.StopTween(); }

 private:
  void Play(Vec3 _from, Vec3 _to, Ease _ease, Callback<> _onComplete);

  Ref<Transform> objTransform;
  Vec3 appearScale{1};
  float appearAnimationTime = 0.3f;
  TweenHolder scaleAnimTweenHolder;
  BOOST_DESCRIBE_CLASS(ShowHideAnimation, (Component), (), (), (objTransform, appearScale, appearAnimationTime))
};

}  // namespace Prototypes
