/*
 * Moves each won picture to another parent, pulses its scale and then puts it back. The tweens
 * start together and share one length, and the caller's callback goes only with the last pocket,
 * so the end is reported once.
 */
#include "game/menu/roulette/roulette_show_reward_animation.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace Prototypes {

void RouletteShowRewardAnimation::PlayRewardsScaleAnimation(const RoulettePockets& _pockets,
                                                            Callback<> _onComplete) const {
  if (_pockets.empty()) return _onComplete();
  for (const auto& pocket : _pockets) {
    PlayShowRewardAnimation(pocket->GetRewardImage().GetTransform(), pocket == _pockets.back() ? _onComplete : nullptr);
  }
}

void RouletteShowRewardAnimation::PlayShowRewardAnimation(Transform& _image, Callback<> _onComplete) const {
  // Parent and sibling index are captured before the move below, since afterwards the picture's
  // old place could no longer be read from it.
  const auto putBack = [&_image, _onComplete, parent = _image.GetParent(), index = _image.GetSiblingIndex()] {
    _image.SetParent(parent);
    _image.SetSiblingIndex(index);
    _onComplete();
  };
  _image.SetParent(rouletteTransform);
  Tweens::Scale(_image, _image.GetLocalScale() + scaleAnimationOffset, scaleAnimationLoopTime)
      .SetPingPong(scaleAnimationLoopsAmount)
      .SetOnComplete({&_image, putBack});
}

}  // namespace Prototypes
