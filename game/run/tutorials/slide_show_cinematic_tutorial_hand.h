#pragma once

#include "game/run/tutorials/action_detectors.h"
#include "game/run/tutorials/tutorial_hand.h"

namespace Prototypes {
class ShowHideAnimation;
}  // namespace Prototypes

namespace Prototypes::Duvodoved::Cinematics {
class SlideShowCinematic;
}  // namespace Prototypes::Duvodoved::Cinematics

namespace Prototypes::Duvodoved {

// Shows a player who lingers on a slide that a tap brings the next: one round of taps, where it is authored, each time
// that the wait runs out.
class SlideShowCinematicTutorialHand : public TutorialHand {
 private:
  void OnFirstFrame() override;
  void TryRestartAnimation() override;
  bool TryFindSlideShowCinematic();
  int GetCurrentCinematicIndex() const;
  void Stuck();
  void NextSlideOpened();
  void SetGraphicsState(bool _shown) { allGraphics->SetActive(_shown); }

  Ref<Cinematics::SlideShowCinematic> slideShowCinematic;
  float noClicksDetectionTime = 0;
  Ref<ShowHideAnimation> showHideAnimation;
  StuckInCinematicDetector stuckInCinematicDetector;
  Vec2 authoredPosition{0};
  BOOST_DESCRIBE_CLASS(SlideShowCinematicTutorialHand, (TutorialHand), (), (),
                       (slideShowCinematic, noClicksDetectionTime, showHideAnimation))
};

}  // namespace Prototypes::Duvodoved
