#pragma once

#include "game/framework/foundation.h"

namespace Prototypes::Tutorial {

// The names are part of keys in players' saves.
BOOST_DEFINE_ENUM_CLASS(TutorialType, MainMenuEquipment, FirstStageGameplayTutorial, KingdomTutorial,
                        GameplayGoalTargetIndicatorTutorial)

// The root of a tutorial's template. The manager clones and starts it; it says itself when it is done, and clears
// itself away or lasts to the end of its scene.
class TutorialBase : public Component {
 public:
  virtual TutorialType GetTutorialType() const = 0;
  virtual void StartTutorial(Callback<TutorialBase&> _onComplete);
  virtual void CompleteTutorial();

  bool IsPlaying() const { return isPlaying; }
  // Its completion is never saved.
  bool IsRepeatingTutorial() const { return isRepeatingTutorial; }

 private:
  bool isRepeatingTutorial = false;
  Callback<TutorialBase&> onComplete;
  bool isPlaying = false;
  BOOST_DESCRIBE_CLASS(TutorialBase, (Component), (), (), (isRepeatingTutorial))
};

}  // namespace Prototypes::Tutorial
