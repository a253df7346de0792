#pragma once

#include "game/framework/foundation.h"

namespace Prototypes {

// Decides where a launch goes once consent is settled: to the menu, or for a player who has not yet won the first
// stage, through the story into that stage.
class IntroSceneController : public Component {
 private:
  void OnFirstFrame() override;

  void StartIntroSceneSequence();
  void LoadFirstCinematicScene();
  void FirstCinematicCompleted();
  void StartFirstStage();
  static bool IsNewGameStarted();

  BOOST_DESCRIBE_CLASS(IntroSceneController, (Component), (), (), ())
};

}  // namespace Prototypes
