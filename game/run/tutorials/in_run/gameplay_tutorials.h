#pragma once

#include <string>

#include "game/run/tutorials/tutorial_base.h"

namespace Prototypes::Dialogs {
class DialogController;
}  // namespace Prototypes::Dialogs

namespace Prototypes::Duvodoved::Gameplay {

class GameplayMovementTutorialHand;

// Base of the tutorials that last a whole run. One counts as completed only if its stage is.
class GameplayTutorials : public Tutorial::TutorialBase {
 public:
  virtual void StageEnded(bool _completed);

 private:
  BOOST_DESCRIBE_CLASS(GameplayTutorials, (TutorialBase), (), (), ())
};

// Makes a new player's first run safe and generous, and opens it with a few words and a hand that shows how to move.
// Nothing that it changes is changed back.
class FirstStageGameplayTutorial : public GameplayTutorials {
 public:
  static constexpr const char* PAUSE_GAME_REQUEST_IDENTIFIER = "FirstStageGameplayTutorial";

  Tutorial::TutorialType GetTutorialType() const override { return Tutorial::TutorialType::FirstStageGameplayTutorial; }
  void StartTutorial(Callback<TutorialBase&> _onComplete) override;

 private:
  void PrepareRun();

  Ref<GameplayMovementTutorialHand> movementTutorialHand;
  Ref<Dialogs::DialogController> introDialog;
  BOOST_DESCRIBE_CLASS(FirstStageGameplayTutorial, (GameplayTutorials), (), (), (movementTutorialHand, introDialog))
};

// Introduces the goal arrow. The TargetIndicatorTutorial on its template does the work.
class GameplayGoalTargetIndicatorTutorial : public GameplayTutorials {
 public:
  Tutorial::TutorialType GetTutorialType() const override {
    return Tutorial::TutorialType::GameplayGoalTargetIndicatorTutorial;
  }

 private:
  BOOST_DESCRIBE_CLASS(GameplayGoalTargetIndicatorTutorial, (GameplayTutorials), (), (), ())
};

}  // namespace Prototypes::Duvodoved::Gameplay
