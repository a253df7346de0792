#pragma once

#include "game/menu/roulette/roulette_pocket.h"

namespace Prototypes {

// Lifts the won rewards above the wheel and lets them throb.
class RouletteShowRewardAnimation {
 public:
  // Without pockets it completes at once.
  void PlayRewardsScaleAnimation(const RoulettePockets& _pockets, Callback<> _onComplete) const;

 private:
  void PlayShowRewardAnimation(Transform& _image, Callback<> _onComplete) const;

  Ref<Transform> rouletteTransform;
  Vec3 scaleAnimationOffset{0.3f};
  int scaleAnimationLoopsAmount = 3;
  float scaleAnimationLoopTime = 0.3f;
  BOOST_DESCRIBE_CLASS(RouletteShowRewardAnimation, (), (), (),
                       (rouletteTransform, scaleAnimationOffset, scaleAnimationLoopsAmount, scaleAnimationLoopTime))
};

}  // namespace Prototypes
