#pragma once

#include <vector>

#include "game/combat/ai/boss_states/player_pursuit.h"
#include "game/combat/ai/states/cooldown_state_base.h"
#include "game/framework/animation/tween_holder.h"

namespace Prototypes {
class CustomParticle;
}  // namespace Prototypes

namespace Prototypes::Duvodoved::Gameplay {

class EnemyMovement;
class ProjectilesShooter;

// Squashes an enemy's pictures, throws them off the top of the screen and drops them back. With this component on the
// graphics object, the squash ends at the size at which it began.
class JumpAttackStateJumpAnimation : public PausableBase {
 public:
  void JumpToAir(Callback<> _onComplete);
  void FallDown(Callback<> _onComplete);
  // Back on the ground at once, without a callback.
  void Reset();

  void SetPauseState(bool _pauseState) override;

 private:
  void OnCreate() override;

  void TakeOff();
  void Landed();
  void Run(TweenHolder& _holder, Tween& _tween) const;

  Ref<Transform> graphics;
  Vec3 scaleOffset{-0.1f};
  float scaleAnimationTime = 0.15f;
  Vec3 movementOffset{0, 0, 100};
  float movementAnimationTime = 0.3f;
  float movementUpDelay = 0.1f;
  float movementDownDelay = 1;
  std::vector<Ref<CustomParticle>> jumpStartParticle;
  std::vector<Ref<CustomParticle>> jumpFinishedParticles;

  Vec3 restPosition{0};
  Vec3 restScale{1};
  TweenHolder scaleAnimTweenHolder;
  TweenHolder movementAnimTweenHolder;
  Callback<> onComplete;
  BOOST_DESCRIBE_CLASS(JumpAttackStateJumpAnimation, (PausableBase), (), (),
                       (graphics, scaleOffset, scaleAnimationTime, movementOffset, movementAnimationTime,
                        movementUpDelay, movementDownDelay, jumpStartParticle, jumpFinishedParticles))
};

// The jump: the enemy leaps out of sight, a mark on the ground follows the player and then rests, and the enemy lands
// on it with a volley.
class JumpAttackState : public CooldownStateBase {
 public:
  bool IsStateWorking() const override { return isWorking; }
  void OnEnter() override;
  void OnExit() override;

 private:
  void OnCreate() override;

  void Fly();
  void Fall() { jumpAnimation->FallDown({this, &JumpAttackState::Landed}); }
  void Landed();

  Ref<Object> jumpIndicator;
  Ref<JumpAttackStateJumpAnimation> jumpAnimation;
  Ref<EnemyMovement> movement;
  float inAirMovementSpeed = 10;
  float inAirMaxMovementTime = 3;
  Ref<ProjectilesShooter> projectileShoter;

  PlayerPursuit pursuit;
  bool isWorking = false;
  BOOST_DESCRIBE_CLASS(JumpAttackState, (CooldownStateBase), (), (),
                       (jumpIndicator, jumpAnimation, movement, inAirMovementSpeed, inAirMaxMovementTime,
                        projectileShoter))
};

}  // namespace Prototypes::Duvodoved::Gameplay
