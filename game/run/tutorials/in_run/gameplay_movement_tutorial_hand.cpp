/*
 * Plays the steering hint as a loop of callbacks: appear, draw, hide, wait, then appear again. The
 * loop starts on the first frame without waiting for the detector. Movement or a new arena breaks
 * it at whatever step it has reached, and the detector's report of standing still starts it
 * afresh.
 */
#include "game/run/tutorials/in_run/gameplay_movement_tutorial_hand.h"

#include "game/combat/arena/arena_controller.h"
#include "game/combat/player/player.h"
#include "game/framework/animation/infinity_animation.h"
#include "game/framework/animation/show_hide_animation.h"
#include "game/run/flow/gameplay_manager.h"

namespace Prototypes::Duvodoved::Gameplay {

namespace {

constexpr float SIGN_ALPHA = 0.5f;
constexpr float SIGN_FADE_TIME = 0.2f;

}  // namespace

void GameplayMovementTutorialHand::OnFirstFrame() {
  infinityAnimation = GetComponent<InfinityAnimation>();
  showHideAnimation = GetComponent<ShowHideAnimation>();
  // Read before the animations play, since each round puts the object back here.
  originalLocalPosition = GetTransform().GetLocalPosition();
  ArenaController::OnArenaCreated.Add(this, &GameplayMovementTutorialHand::StopAnimations);

  PlayerNoMovementDetector::NoMovementDetectorSettings settings;
  settings.Player = GameplayManager::Instance()->GetPlayer();
  settings.ActionTargetTime = playerNoMovementRequiredTime;
  settings.OnActionDetected = {this, &GameplayMovementTutorialHand::PlayerNoMovementDetected};
  settings.OnOppositeActionDetected = {this, &GameplayMovementTutorialHand::StopAnimations};
  noMovementDetector.Init(settings);
  StartAnimation();
}

void GameplayMovementTutorialHand::StartAnimation() {
  // Stays true through the whole loop, the wait between rounds included, so the detector cannot
  // start a second loop beside it.
  isAnimationPlaying = true;
  allGraphics->SetActive(true);
  GetTransform().SetLocalPosition(originalLocalPosition);
  handGraphics->GetTransform().SetLocalPosition(Vec3(0));
  fadeAnimation.Fade(*infinitySignRenderer, 0, SIGN_ALPHA, SIGN_FADE_TIME);
  showHideAnimation->PlayAppear({this, &GameplayMovementTutorialHand::StartInfinityAnimation});
}

void GameplayMovementTutorialHand::StartInfinityAnimation() {
  infinityAnimation->Play({this, &GameplayMovementTutorialHand::StartHideAnimation});
}

void GameplayMovementTutorialHand::StartHideAnimation() {
  fadeAnimation.Fade(*infinitySignRenderer, SIGN_ALPHA, 0, SIGN_FADE_TIME);
  showHideAnimation->PlayHide({this, &GameplayMovementTutorialHand::WaitAndRestart});
}

void GameplayMovementTutorialHand::WaitAndRestart() {
  restartAnimationTimer = OnCompleteTimerController::Instance().RunTimer(
      betweenAnimationsInterval, {this, &GameplayMovementTutorialHand::StartAnimation});
}

void GameplayMovementTutorialHand::StopAnimations() {
  isAnimationPlaying = false;
  // The call may come at any step of the loop, so each kind of animation is stopped, whichever is
  // running.
  infinityAnimation->Stop();
  showHideAnimation->Stop();
  fadeAnimation.Stop();
  allGraphics->SetActive(false);
  // Without this, a stop during the wait would be undone when the timer calls StartAnimation.
  OnCompleteTimerController::StopTimer(restartAnimationTimer);
}

void GameplayMovementTutorialHand::PlayerNoMovementDetected() {
  // A report that comes during an arena is dropped, not kept for later.
  if (!isAnimationPlaying && !IsFightingArenaExist()) StartAnimation();
}

bool GameplayMovementTutorialHand::IsFightingArenaExist() {
  const ArenaController* arena = GameplayManager::GetArenaController();
  // No controller counts as no arena.
  return arena && arena->IsArenaExist();
}

}  // namespace Prototypes::Duvodoved::Gameplay
