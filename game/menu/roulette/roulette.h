#pragma once

#include <vector>

#include "engine/audio/audio_names.h"
#include "game/menu/rewards/reward_data.h"
#include "game/menu/roulette/roulette_ring.h"
#include "game/menu/roulette/roulette_show_reward_animation.h"

namespace engine {
class Button;
}  // namespace engine

namespace Prototypes {

// A wheel of two rings of rewards under fixed needles. The player spins it and may brake it; whatever lies under a
// needle once both rings stand still is won, the inner ring's first.
class Roulette : public Component {
 public:
  // Deals the pool round the rings, repeating it as needed, for one spin. False, with an error in the log, if it is
  // empty.
  bool PrepareRulette(const RewardList& _rewardsPool, Callback<const RewardList&> _onSpinCompleted);
  void Spin();
  void Stop();

 private:
  void OnCreate() override;
  void TryInit();
  void SetButtons(bool _isSpinShown, bool _canStop);
  void OnStoppedSpinning();
  void CompleteSpin();
  RoulettePockets GetSelectedPockets() const;

  Ref<RouletteRing> outerRing;
  Ref<RouletteRing> innerRing;
  Ref<Button> spinButton;
  Ref<Button> stopButton;
  std::vector<float> needleAngles;  // Degrees anticlockwise from the top.
  AudioEvent _spinStartSFX;
  AudioEvent _spinFinishedSFX;
  float damper = 2;          // Degrees a second, each second.
  float originalSpeed = 10;  // Degrees a second.
  float pocketWidthInAngles = 45;
  bool useShowRewardsAnimation = false;
  RouletteShowRewardAnimation showRewardsAnimation;
  Callback<const RewardList&> onSpinCompleted;
  bool isInitialized = false;
  BOOST_DESCRIBE_CLASS(Roulette, (Component), (), (),
                       (outerRing, innerRing, spinButton, stopButton, needleAngles, _spinStartSFX, _spinFinishedSFX,
                        damper, originalSpeed, pocketWidthInAngles, useShowRewardsAnimation, showRewardsAnimation))
};

}  // namespace Prototypes
