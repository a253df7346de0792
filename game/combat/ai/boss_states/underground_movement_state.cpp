/*
 * Takes an enemy through a chain of callbacks: OnEnter starts the hide slide, Tunnel starts the
 * pursuit, WaitToAppear runs a delay, Appear starts the slide back, and Appeared clears isWorking.
 * GoUndergroundAnimation does the two slides and swaps the visuals for the underground indicator
 * between them. The chain can be cut at any link, so OnExit cancels whatever is pending and
 * restores the enemy's state above ground.
 */
#include "game/combat/ai/boss_states/underground_movement_state.h"

#include "engine/render/sprite_mask.h"
#include "game/combat/ai/boss_states/renderers_helper.h"
#include "game/combat/grid/grid_movable_base.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/effects/effects_helper.h"

namespace Prototypes::Duvodoved::Gameplay {

void GoUndergroundAnimation::PlayHideAnimation(Callback<> _onComplete) {
  onComplete = std::move(_onComplete);
  EffectsHelper::PlayParticles(moveUndergroundParticles);
  // The target is counted from restPosition, not from where the visuals are now, so repeated
  // burrows do not drift. With a rest y of 0 and an offset of -0.5 they sink to -0.5, and
  // PlayAppearAnimation brings them back to 0.
  SlideTo(restPosition + toGroundMovementOffset, toGroundMovementTime, {this, &GoUndergroundAnimation::Hidden});
  AudioManager::PostEvent(hideAnimationSFX);
}

void GoUndergroundAnimation::PlayAppearAnimation(Callback<> _onComplete) {
  onComplete = std::move(_onComplete);
  EffectsHelper::PlayParticles(appearFromGroundParticles);
  // The visuals are switched back on while still at their lowered position, so the slide up can be
  // seen.
  SetUnderground(false);
  AudioManager::PostEvent(moveToGroundAnimationSFX);
  SlideTo(restPosition, appearAnimationTime, {this, &GoUndergroundAnimation::Appeared});
}

void GoUndergroundAnimation::Reset() {
  moveTweenHolder.StopTween();
  EffectsHelper::StopParticles(moveUndergroundParticles);
  EffectsHelper::StopParticles(appearFromGroundParticles);
  SetMaskInteraction(false);
  SetUnderground(false);
  visualsParent->GetTransform().SetLocalPosition(restPosition);
}

void GoUndergroundAnimation::SlideTo(const Vec3& _localPosition, float _seconds, Callback<> _onArrival) {
  // The mask is on just for the slide. The sprites are drawn only outside it, so the part that
  // sinks into it disappears.
  SetMaskInteraction(true);
  moveTweenHolder.Replace(
      Tweens::MoveLocal(visualsParent->GetTransform(), _localPosition, _seconds).SetOnComplete(_onArrival));
}

void GoUndergroundAnimation::Hidden() {
  EffectsHelper::StopParticles(moveUndergroundParticles);
  SetMaskInteraction(false);
  SetUnderground(true);
  onComplete();
}

void GoUndergroundAnimation::Appeared() {
  // The slide has already ended at restPosition, so Reset moves nothing visibly here; it ends the
  // particles and the masking before the callback runs.
  Reset();
  onComplete();
}

void GoUndergroundAnimation::SetMaskInteraction(bool _enabled) {
  RenderersHelper::SetMaskInteractionState(visualsToHide,
                                           _enabled ? MaskInteraction::VisibleOutsideMask : MaskInteraction::None);
  groundMask->GetObject().SetActive(_enabled);
}

void GoUndergroundAnimation::SetUnderground(bool _underground) {
  visualsParent->SetActive(!_underground);
  undegroundIndicator->SetActive(_underground);
}

void UndergroundMovementState::OnEnter() {
  isWorking = true;
  // Nothing in this state allows movement again before OnExit.
  movement->SetMovementAllowed(false);
  goUndergroundAnimation->PlayHideAnimation({this, &UndergroundMovementState::Tunnel});
}

void UndergroundMovementState::OnExit() {
  CooldownStateBase::OnExit();
  pursuit.Stop();
  // Without this, a state left during the delay would still play its appear animation later, while
  // another state is running.
  OnCompleteTimerController::StopTimer(appearFromUndergroundDelayTimer);
  goUndergroundAnimation->Reset();
  movement->SetEnabled(true);
  movement->SetMovementAllowed(true);
  // Covers an exit before the chain has finished, such as a death underground: the disabled
  // objects come back and isWorking does not stay true. After a full run it changes nothing.
  Appeared();
}

void UndergroundMovementState::Tunnel() {
  AudioManager::PostEvent(chasePlayerUndergroundSFX);
  SetObjectsActive(false);
  pursuit.Start(*movement, undergroundMovementSpeed, maxUndergroundTime, "Underground movement timer",
                {this, &UndergroundMovementState::WaitToAppear});
}

void UndergroundMovementState::WaitToAppear() {
  appearFromUndergroundDelayTimer = OnCompleteTimerController::Instance().RunPausableTimer(
      appearFromUndergroundDelay, {this, &UndergroundMovementState::Appear}, "Appear animation delay timer");
}

void UndergroundMovementState::Appear() {
  goUndergroundAnimation->PlayAppearAnimation({this, &UndergroundMovementState::Appeared});
}

void UndergroundMovementState::Appeared() {
  SetObjectsActive(true);
  isWorking = false;
}

void UndergroundMovementState::SetObjectsActive(bool _active) {
  for (const Ref<Object>& target : objectsToDisableOnUnderground) target->SetActive(_active);
}

}  // namespace Prototypes::Duvodoved::Gameplay
