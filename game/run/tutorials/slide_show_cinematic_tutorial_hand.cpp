/*
 * Runs the hand from a detector that watches the index of the current slide. The first frame hides
 * the hand, notes its place and sets up the detector, whose two callbacks are Stuck and
 * NextSlideOpened. Stuck plays a round of taps; the round ends in TryRestartAnimation, which hides
 * the hand and starts the wait again instead of tapping on.
 */
#include "game/run/tutorials/slide_show_cinematic_tutorial_hand.h"

#include "game/framework/animation/show_hide_animation.h"
#include "game/run/cinematics/slide_show_cinematic.h"

namespace Prototypes::Duvodoved {

void SlideShowCinematicTutorialHand::OnFirstFrame() {
  SetGraphicsState(false);
  // Read before any animation has moved the hand.
  authoredPosition = UiOf(*this).GetAnchoredPosition();
  if (!TryFindSlideShowCinematic()) return Logger::LogError("Tutorial hand: slide show cinematic not found");

  StuckInCinematicDetector::StuckDetectorSettings settings;
  settings.ActionTargetTime = noClicksDetectionTime;
  settings.OnActionDetected = {this, &SlideShowCinematicTutorialHand::Stuck};
  settings.OnOppositeActionDetected = {this, &SlideShowCinematicTutorialHand::NextSlideOpened};
  settings.GetCurrentCinematicItemIndex = [this] { return GetCurrentCinematicIndex(); };
  stuckInCinematicDetector.Init(settings);
}

bool SlideShowCinematicTutorialHand::TryFindSlideShowCinematic() {
  // A cinematic set in the described field wins over the search through the parents.
  if (!slideShowCinematic) slideShowCinematic = GetComponentInParents<Cinematics::SlideShowCinematic>();
  return static_cast<bool>(slideShowCinematic);
}

int SlideShowCinematicTutorialHand::GetCurrentCinematicIndex() const {
  return slideShowCinematic ? slideShowCinematic->GetCurrentItemIndex() : 0;
}

void SlideShowCinematicTutorialHand::Stuck() {
  // A drop that was cut short has left the hand above its place.
  UiOf(*this).SetAnchoredPosition(authoredPosition);
  SetGraphicsState(true);
  // The hand is its own target, so it taps at the place just restored.
  ClickOnTarget(GetTransform());
}

void SlideShowCinematicTutorialHand::TryRestartAnimation() {
  StopCurrentAnimation();
  const auto waitAgain = [this] {
    SetGraphicsState(false);
    StopPointing();
    stuckInCinematicDetector.RestartDetector();
  };
  showHideAnimation->PlayHide({this, waitAgain});
}

void SlideShowCinematicTutorialHand::NextSlideOpened() {
  SetGraphicsState(false);
  // Cuts off a hide that TryRestartAnimation may have begun.
  showHideAnimation->Stop();
  StopPointing();
}

}  // namespace Prototypes::Duvodoved
