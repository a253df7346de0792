/*
 * Checks the debugging aids in two settings: full runs entered through the screens fixture, and
 * small scenes built from text for single components. The run tests compare the debug labels and
 * the forced stage completion with the state of the game itself. The probe tests step an exact
 * number of frames, or draw gizmos into a list of their own and measure where the vertices land.
 */
#include "engine/content/content.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/ui/label.h"
#include "game/combat/enemies/enemy.h"
#include "game/combat/spawning/enemy_spawn_controller.h"
#include "game/devtools/crowd/quadtree_manager.h"
#include "game/devtools/helpers/debug_texts.h"
#include "game/devtools/helpers/gizmos.h"
#include "game/framework/diagnostics/config.h"
#include "game/menu/currency/currency_manager.h"
#include "game/menu/stages/stage_saver.h"
#include "game/run/flow/gameplay_manager.h"
#include "game/run/goals/stage_goals_controller.h"
#include "tests/game/run/ui/screens_test.h"
#include "tests/support/engine_test.h"

namespace Prototypes::Duvodoved::Gameplay {
namespace {

using DebugHelpersTest = ScreensTest;
using DebugProbesTest = EngineTest;

TEST_F(DebugHelpersTest, APlayerSeesNoDebugText) {
  EnterRun();
  EXPECT_THAT(FindObject("DebugTexts").GetComponentsInChildren<Label>(), testing::IsEmpty());
}

TEST_F(DebugHelpersTest, InDebugModeTheTextsFollowTheRun) {
  // The callback turns debug mode on as part of entering the run; the test above enters without it
  // and finds no labels.
  EnterRun(StageType::Desert, [] { Config::DEBUG = true; });
  See("1_arrival", 0);
  RunFor(4);
  const int enemies = Find<EnemySpawnController>("Spawners").GetActiveEnemiesAmount();
  EXPECT_GT(enemies, 0);
  EXPECT_EQ(Find<Label>("EnemyCount").GetText(), std::to_string(enemies));
  EXPECT_NEAR(std::stof(Find<Label>("FrameRate").GetText()), 60, 1.1f);
  Shot("debug_texts.png");
}

TEST_F(DebugHelpersTest, CompletingAStageGivesTheRewardsOfTheBossesThatAreLeft) {
  // All rewards are given, so chance plays no part and each rich boss is worth exactly 10 coins.
  WriteContent("data/drops/test_coin",
               "{type: RewardsDropSettingsData, giveAllRewards: true, m_possibleRewards: [data/pickups/coins_10]}");
  WriteContent("templates/bosses/rich",
               "{extends: templates/bosses/boar, MeleeEnemy: {_rewardsDropSettings: data/drops/test_coin}}");
  // The null drop settings make a boss that gives nothing, which the reward code has to pass over
  // without stopping at it.
  WriteContent("templates/bosses/poor", "{extends: templates/bosses/boar, MeleeEnemy: {_rewardsDropSettings: ~}}");
  EnterRun(StageType::Frost);

  const auto fight = [](std::initializer_list<const char*> _bosses) {
    StageGoalSettings goal{.goalType = GoalType::BossFight};
    for (const std::string name : _bosses) {
      // The goal refers to the Enemy component of the loaded template; no boss is spawned for it.
      goal.bossFightGoalSettings.enemies.push_back(
          Content::LoadTemplate("templates/bosses/" + name)->GetComponent<Enemy>());
    }
    return goal;
  };
  StageGoalsController& controller = *GameplayManager::GetStageGoalsController();
  std::vector<StageGoalSettings>& goals = controller.GetStageGoalsSettingsHolder()->settings;
  // The braces copy goals.front() before the assignment replaces the list, so the stage's own
  // first goal survives at index 1.
  goals = {fight({"rich"}), goals.front(), fight({"rich", "poor", "rich"}), fight({"rich"})};
  // Starting at index 1 puts the first rich boss in the past. Three rich bosses remain, two at
  // index 2 and one at index 3, so 30 coins are due; 40 would mean that the finished goal was
  // counted too.
  controller.StartCustomFirstGoal(1, goals[1]);

  const int before = Currency::CurrencyManager::GetBalance(CurrencyType::Coins);
  GameplayManager::Instance()->DebugForceCompleteLevel();
  // Completion is not saved within the call itself but during the steps that follow.
  EXPECT_FALSE(StageSaver::IsStageCompleted(StageType::Frost));
  Step(2);
  EXPECT_EQ(Currency::CurrencyManager::GetBalance(CurrencyType::Coins) - before, 30);
  EXPECT_TRUE(StageSaver::IsStageCompleted(StageType::Frost));
}

TEST_F(DebugProbesTest, TheFrameRateWindowCarriesItsExcess) {
  Config::DEBUG = true;
  // With 16 updates a second and 60 frames a second, a window is 60 / 16 = 3.75 frames long.
  LoadScene("children: {Meter: {FPSLogger: {fpsUpdateRate: 16}}}");
  // Four frames are the first to outlast the window of 3.75; the next four then count as 4.25.
  Step(4);
  EXPECT_NEAR(Find<FPSLogger>("Meter").GetFps(), 60, 0.01f);
  Step(4);
  // The 0.25 frame left over from the first window is added to the four new ones, so the reading
  // is 240 / 4.25, about 56.5, and not 60.
  EXPECT_NEAR(Find<FPSLogger>("Meter").GetFps(), 60 * 4 / 4.25f, 0.01f);
}

TEST_F(DebugProbesTest, TheFinderNamesWhatLiesInItsBoxAndBothProbesDrawThemselves) {
  // The box reaches from -3 to 3 on x and z, so the Fox at 2, 2 lies inside it. The Fox is turned
  // by 90 degrees to lie flat on that plane.
  LoadScene(R"(
children:
  Camera: {Camera: {}}
  Fox: {position: [2, 0, 2], rotation: [90, 0, 0], SpriteRenderer: {sprite: art/hero/idle}, PivotMarker: {}}
  Tree:
    SceneObjectQuadtreeRoot: {}
    ObjectsFinder: {boundsToSearch: {extents: [3, 0, 3]}, quadtreeRoot: ., objectToAdd: Fox}
)");
  Step();
  const auto& finder = Find<Tests::PerformanceTest::ObjectsFinder>("Tree");
  finder.AddToQuadtree();
  finder.LookForObjects();
  EXPECT_EQ(CountLogged("Item Fox"), 1);

  DrawList list;
  list.SetView(Camera::GetMain()->GetView());
  Find<PivotMarker>("Fox").DrawGizmo(list);
  const Vec2 pivot = Camera::GetMain()->WorldToScreen({2, 0, 2});
  ASSERT_FALSE(list.GetVertices().empty());
  // The marker is a ring about the pivot, so every vertex is about 9.6 from it on the screen.
  for (const Vertex& vertex : list.GetVertices()) EXPECT_NEAR(glm::distance(vertex.position, pivot), 9.6f, 2);

  // Emptying the list makes vertex 0 belong to the finder's box, whose outline starts at its
  // lowest corner.
  list.Clear();
  list.SetView(Camera::GetMain()->GetView());
  finder.DrawGizmo(list);
  EXPECT_NEAR(glm::distance(list.GetVertices().at(0).position, Camera::GetMain()->WorldToScreen({-3, 0, -3})), 0, 3);
}

}  // namespace
}  // namespace Prototypes::Duvodoved::Gameplay
