/*
 * Plays a leap as a chain of callbacks: JumpToAir squashes the pictures, TakeOff throws them up,
 * Fly sends the enemy after the player, Fall drops the pictures and Landed fires the volley. The
 * animation holds a single onComplete, so FallDown replaces the one from JumpToAir. isWorking
 * stays set from OnEnter to the landing, and OnExit restores the pose, the mark and the movement
 * wherever the chain was cut.
 */
#include "game/combat/ai/boss_states/jump_attack_state.h"

#include "game/combat/enemies/enemy_movement.h"
#include "game/combat/shooters/projectiles_shooter.h"
#include "game/framework/effects/effects_helper.h"

namespace Prototypes::Duvodoved::Gameplay {

void JumpAttackStateJumpAnimation::OnCreate() {
  restPosition = graphics->GetLocalPosition();
  restScale = graphics->GetLocalScale();
}

void JumpAttackStateJumpAnimation::JumpToAir(Callback<> _onComplete) {
  onComplete = std::move(_onComplete);
  movementAnimTweenHolder.StopTween();
  // With a scale of 1 and the default offset of -0.1 the squash goes to 0.9. TakeOff then
  // subtracts the offset from the scale it finds, which gives 1 again if this transform is the one
  // being scaled.
  Run(scaleAnimTweenHolder, Tweens::Scale(*graphics, GetTransform().GetLocalScale() + scaleOffset, scaleAnimationTime)
                                .SetOnComplete({this, &JumpAttackStateJumpAnimation::TakeOff}));
}

void JumpAttackStateJumpAnimation::TakeOff() {
  Run(scaleAnimTweenHolder, Tweens::Scale(*graphics, GetTransform().GetLocalScale() - scaleOffset, scaleAnimationTime));
  // By default the rise waits 0.1 s and lasts 0.3 s, so onComplete comes about 0.4 s after
  // take-off.
  Run(movementAnimTweenHolder, Tweens::MoveLocal(*graphics, restPosition + movementOffset, movementAnimationTime)
                                   .SetDelay(movementUpDelay)
                                   .SetOnComplete(onComplete));
  EffectsHelper::PlayParticles(jumpStartParticle);
}

void JumpAttackStateJumpAnimation::FallDown(Callback<> _onComplete) {
  onComplete = std::move(_onComplete);
  scaleAnimTweenHolder.StopTween();
  Run(movementAnimTweenHolder, Tweens::MoveLocal(*graphics, restPosition, movementAnimationTime)
                                   .SetDelay(movementDownDelay)
                                   .SetOnComplete({this, &JumpAttackStateJumpAnimation::Landed}));
}

void JumpAttackStateJumpAnimation::Landed() {
  EffectsHelper::PlayParticles(jumpFinishedParticles);
  onComplete();
}

void JumpAttackStateJumpAnimation::Reset() {
  // Both tweens stop first, since one left running would overwrite the rest pose set below.
  scaleAnimTweenHolder.StopTween();
  movementAnimTweenHolder.StopTween();
  graphics->SetLocalPosition(restPosition);
  graphics->SetLocalScale(restScale);
}

void JumpAttackStateJumpAnimation::SetPauseState(bool _pauseState) {
  PausableBase::SetPauseState(_pauseState);
  for (const TweenHolder* holder : {&scaleAnimTweenHolder, &movementAnimTweenHolder}) {
    isPaused ? holder->PauseTween() : holder->ContinueTween();
  }
}

void JumpAttackStateJumpAnimation::Run(TweenHolder& _holder, Tween& _tween) const {
  _holder.Replace(_tween);
  // SetPauseState reaches just the tweens held at that moment, so one started during a pause has
  // to be paused here.
  if (isPaused) _holder.PauseTween();
}

void JumpAttackState::OnCreate() {
  CooldownStateBase::OnCreate();
  projectileShoter->Init();
}

void JumpAttackState::OnEnter() {
  isWorking = true;
  // Holds the enemy still during the squash; its movement is not switched off until the pursuit
  // starts.
  movement->SetMovementAllowed(false);
  jumpAnimation->JumpToAir({this, &JumpAttackState::Fly});
}

void JumpAttackState::OnExit() {
  pursuit.Stop();
  jumpAnimation->Reset();
  jumpIndicator->SetActive(false);
  movement->SetEnabled(true);
  movement->SetMovementAllowed(true);
  isWorking = false;
  CooldownStateBase::OnExit();
}

void JumpAttackState::Fly() {
  jumpIndicator->SetActive(true);
  pursuit.Start(*movement, inAirMovementSpeed, inAirMaxMovementTime, "In-air movement timer",
                {this, &JumpAttackState::Fall});
}

void JumpAttackState::Landed() {
  jumpIndicator->SetActive(false);
  projectileShoter->TryShoot();
  // The state counts as done once the volley has been asked for, without waiting for it to finish.
  isWorking = false;
}

}  // namespace Prototypes::Duvodoved::Gameplay
