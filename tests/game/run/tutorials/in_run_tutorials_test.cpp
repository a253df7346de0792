/*
 * Checks that a tap during the opening of the arrow lesson ends the lesson early, yet leaves the
 * goal arrow shown and the run going.
 */
#include "engine/input/input.h"
#include "game/framework/core/pauser.h"
#include "game/run/flow/gameplay_manager.h"
#include "game/run/goals/stage_goals_controller.h"
#include "game/run/indicators/ui_target_indicator.h"
#include "tests/game/run/ui/screens_test.h"

namespace Prototypes::Duvodoved::Gameplay {

namespace {

using InRunTutorialsTest = ScreensTest;

TEST_F(InRunTutorialsTest, ATapDuringTheArrowLessonsOpeningStillRevealsTheArrow) {
  EnterRun(StageType::Meadows);
  const auto arrow = GameplayManager::GetStageGoalsController()->TryGetTargetIndicatorOfType<UITargetIndicator>();
  Input::Push(KeyInput{Key::Down});
  // Paused time must not count towards the lesson's start: after these 4 s the arrow stays hidden
  // for 2 s more of running, and the lesson's own pause comes within the next second.
  GameplayManager::Instance()->PauseGame("Test");
  RunFor(4);
  GameplayManager::Instance()->ResumeGame("Test");
  RunFor(2);
  EXPECT_FALSE(arrow->GetVisualsParent().IsActive());

  ASSERT_TRUE(RunUntil([] { return Pauser::Instance().IsGamePaused(); }, 1));
  Step(3);
  Tap(Vec2(540, 300));
  EXPECT_FALSE(Pauser::Instance().IsGamePaused());
  RunFor(1);
  EXPECT_TRUE(arrow->GetVisualsParent().IsActive() && arrow->IsEnabled());
  EXPECT_FALSE(Object::Find("BlackBackground"));
  EXPECT_EQ(CountLogged("TargetIndicatorTutorialStarted"), 0);
}

}  // namespace

}  // namespace Prototypes::Duvodoved::Gameplay
