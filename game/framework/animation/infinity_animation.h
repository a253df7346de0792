#pragma once

#include "game/framework/core/pauser.h"

namespace Prototypes {

// Moves an object along a figure of eight in its parent's x-z plane, from where it stands. It is left where it ends.
class InfinityAnimation : public PausableBase {
 public:
  void Play(Callback<> _onComplete = {});
  // Without the completion.
  void Stop();

 private:
  void OnUpdate() override;
  void OnDisable() override;

  Ref<Transform> objectTransform;
  float speed = 1;
  float scale = 1;
  float timeToPlay = 3;  // In radians, as animationTime is: a whole figure takes 2 pi.
  Callback<> onComplete;
  Vec3 startPosition;
  float animationTime = 0;
  bool isPlaying = false;
  BOOST_DESCRIBE_CLASS(InfinityAnimation, (PausableBase), (), (), (objectTransform, speed, scale, timeToPlay))
};

}  // namespace Prototypes
