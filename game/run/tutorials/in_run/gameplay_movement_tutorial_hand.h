#pragma once

#include "game/run/animation/fade_animation.h"
#include "game/run/tutorials/player_movement_detectors.h"

namespace Prototypes {
class InfinityAnimation;
class ShowHideAnimation;
}  // namespace Prototypes

namespace Prototypes::Duvodoved::Gameplay {

// A hand that draws a figure of eight beside the hero to show how to steer. It goes when the hero moves or an arena
// closes, and comes back when the hero has stood still for a while in the open.
class GameplayMovementTutorialHand : public Component {
 private:
  void OnFirstFrame() override;
  void StartAnimation();
  void StartInfinityAnimation();
  void StartHideAnimation();
  void WaitAndRestart();
  void StopAnimations();
  void PlayerNoMovementDetected();
  static bool IsFightingArenaExist();

  Ref<Object> allGraphics;
  Ref<Object> handGraphics;
  Ref<SpriteRenderer> infinitySignRenderer;
  float playerNoMovementRequiredTime = 0;
  float betweenAnimationsInterval = 0;

  PlayerNoMovementDetector noMovementDetector;
  FadeAnimation fadeAnimation;
  Ref<InfinityAnimation> infinityAnimation;
  Ref<ShowHideAnimation> showHideAnimation;
  TimerHandle restartAnimationTimer;
  Vec3 originalLocalPosition{0};
  bool isAnimationPlaying = false;
  BOOST_DESCRIBE_CLASS(GameplayMovementTutorialHand, (Component), (), (),
                       (allGraphics, handGraphics, infinitySignRenderer, playerNoMovementRequiredTime,
                        betweenAnimationsInterval))
};

}  // namespace Prototypes::Duvodoved::Gameplay
