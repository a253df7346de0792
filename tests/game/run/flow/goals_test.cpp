/*
 * Tests the goals of a stage, from the way each kind is completed to what a finished stage shows
 * and saves. The goals are handed to Start as pieces of YAML, and the index of the current goal
 * tells how far the run has come. Boss goals need their steps in order: kill the boss, then walk
 * to the portal it leaves. Goals with faulty content are checked through the log and must not stop
 * the run.
 */
#include "engine/content/content.h"
#include "game/combat/arena/arena_controller.h"
#include "game/framework/audio/audio_manager.h"
#include "game/menu/currency/currency_manager.h"
#include "game/menu/stages/stage_saver.h"
#include "game/run/goals/enter_to_complete_goal.h"
#include "platform/files/files.h"
#include "platform/files/folders.h"
#include "tests/game/run/flow/run_test.h"
#include "tests/playtest/autoplay.h"

namespace Prototypes::Duvodoved::Gameplay {
namespace {

using GoalsTest = RunTest;

// The goals count from zero: the target, the survival time, the boss and the final boss. An index
// of 3 therefore means that the first boss goal is done.
TEST_F(GoalsTest, EveryKindInTurnWinsTheStageAndFreesItsVillager) {
  Start("{targetIndicatorRequired: true, goToTargetGoalSettings: {targetPosition: [0, 0, 20]}}," + Survive(3) +
        Boss(false) + Boss(true));
  Hero().SetInfiniteHealth();
  RunFor(5);
  ASSERT_TRUE(playtest::Autoplay(*this, 30, [] { return Goals().GetCurrentGoalIndex() == 1; }));
  // The goal is complete about 5 units before the target; the hero needn't stand on it.
  EXPECT_NEAR(glm::distance(Hero().GetTransform().GetPosition(), Vec3(0, 0, 20)), 5, 1);

  RunFor(3.1);
  EXPECT_TRUE(GameplayManager::GetArenaController()->IsArenaExist());
  EXPECT_EQ(AudioManager::GetState("Intensity"), AudioIdOf("Boss"));
  KillBoss();
  // The music leaves its boss state on the kill, before the portal is used.
  EXPECT_NE(AudioManager::GetState("Intensity"), AudioIdOf("Boss"));
  RunFor(10);
  EXPECT_EQ(Goals().GetCurrentGoalIndex(), 2) << "the portal waits for the hero";
  WalkToPortal();
  ASSERT_TRUE(RunUntil([] { return Goals().GetCurrentGoalIndex() == 3; }));

  const int coins = Currency::CurrencyManager::GetBalance(CurrencyType::Coins);
  KillBoss();
  RunFor(2);
  Shot("cage.png");
  WalkToPortal();
  RunFor(0.6);
  Shot("carrot.png");
  See("Villager Saved!", 15);
  // The rescue is shown first. The stage becomes completed after that screen has been tapped away.
  EXPECT_FALSE(StageSaver::IsStageCompleted(StageType::Meadows));
  RunFor(2);
  Tap(Vec2(540, 60));
  See("Victory!");
  EXPECT_TRUE(StageSaver::IsStageCompleted(StageType::Meadows));
  EXPECT_GT(Currency::CurrencyManager::GetBalance(CurrencyType::Coins), coins);
}

TEST_F(GoalsTest, AReplayHasNoVillagerAndMayOpenWithItsBoss) {
  // The stage is marked as completed before the scene loads, which makes this run a replay.
  Start(Boss(true), [] { StageSaver::StageCompleted(StageType::Meadows); });
  EXPECT_EQ(CountLogged("request: Gameplay StageReplayed 1_Meadows"), 1);
  EXPECT_TRUE(GameplayManager::GetArenaController()->IsArenaExist());
  KillBoss();
  WalkToPortal();
  // The victory screen comes straight after the portal, with no tap on a rescue screen in between.
  See("Victory!", 15);
}

TEST_F(GoalsTest, AGoalWithoutATemplateIsSkipped) {
  std::string run = platform::ReadFile(platform::Folders::PackagedContent() / "scenes/gameplay/run.yaml");
  const std::string reach = "        - {goalType: GoToTarget, goalPrefab: templates/goals/reach}\n";
  // The template entry is cut out by its exact text. If the scene file is ever laid out
  // differently, the test stops here instead of erasing at a position that doesn't exist.
  ASSERT_NE(run.find(reach), std::string::npos);
  WriteContent("scenes/gameplay/run", run.erase(run.find(reach), reach.size()));
  Start("{goToTargetGoalSettings: {targetPosition: [0, 0, 20]}}," + Survive(2));

  EXPECT_EQ(CountLogged("Prefab for goal type GoToTarget not found"), 1);
  EXPECT_EQ(CountLogged("Stage goal object not created"), 1);
  RunFor(3);
  // Goal 0 was skipped at once and goal 1 took 2 s, so after 3 s the index stands past the last
  // goal.
  EXPECT_EQ(Goals().GetCurrentGoalIndex(), 2);
  See("Game over");
}

TEST_F(GoalsTest, AMultiGoalReportsAfterItsLastPart) {
  WriteContent("templates/goals/tour", R"(
MultiGoal: {}
children:
  First: {position: [0, 0, 20], EnterToCompleteGoal: {}}
  Second: {position: [20, 0, 0], EnterToCompleteGoal: {}}
)");
  Start(Survive(100));
  // The clone is not one of the stage's goals; the long survival goal just keeps the run going
  // meanwhile.
  MultiGoal& tour = Clone(Content::LoadTemplate("templates/goals/tour")->GetComponent<MultiGoal>());
  int reports = 0;
  tour.StartGoal(Goals().GetTargetIndicator(), {this, [&] { ++reports; }});

  // The second place is visited first, which must not count. The parts are only complete in their
  // order, so the report comes with the third move.
  for (const Vec3& place : {Vec3(20, 0, 0), Vec3(0, 0, 20), Vec3(20, 0, 0)}) {
    EXPECT_EQ(reports, 0);
    Hero().GetTransform().SetPosition(place);
    RunFor(1);
  }
  EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace Prototypes::Duvodoved::Gameplay
