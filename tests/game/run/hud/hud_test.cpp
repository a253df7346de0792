/*
 * Checks what a run draws over the playfield: the timer text, the level and boss bars, the boss
 * alert, the row of bosses and the markers that point at a target. Apart from the timer's
 * formatting, the tests enter a real run, drive the HUD through events and setters, let frames
 * pass and read the controls back. Where the run is paused first, the glides and flights checked
 * are ones that must go on through a pause.
 */
#include "engine/content/content.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/combat/enemies/enemy.h"
#include "game/combat/experience/experience_controller.h"
#include "game/combat/player/player.h"
#include "game/framework/core/pauser.h"
#include "game/framework/save/save_manager.h"
#include "game/run/flow/gameplay_manager.h"
#include "game/run/goals/defeat_boss_goal.h"
#include "game/run/hud/boss_appear_alert.h"
#include "game/run/hud/gameplay_timer_ui.h"
#include "game/run/hud/health_bar.h"
#include "game/run/hud/stage_progress_bar.h"
#include "game/run/indicators/compass_target_indicator.h"
#include "game/run/indicators/ui_target_indicator.h"
#include "game/run/indicators/ui_target_indicator_transparency.h"
#include "game/run/ui/ui_manager.h"
#include "tests/game/run/ui/screens_test.h"

namespace Prototypes::Duvodoved::Gameplay {

namespace {

class HudTest : public ScreensTest {
 protected:
  static UIManager& Ui() { return *GameplayManager::Instance()->GetUiManager(); }

  // Clones the T found on a template under `_parent` and aims the copy. Init comes before
  // SetTarget, and both act on the clone, not on the loaded template.
  template <class T>
  T& PointAt(const char* _template, Ref<Transform> _parent, Transform& _target) {
    T& indicator = Clone(Content::LoadTemplate(_template)->GetComponent<T>(), _parent);
    indicator.Init();
    indicator.SetTarget(_target);
    return indicator;
  }

  // Counts the indicators that say they are on screen, not all that the row holds.
  int CountHearts() {
    return static_cast<int>(std::ranges::count(FindObject("BossRow").GetComponentsInChildren<StageProgressIndicator>(),
                                               true, &StageProgressIndicator::IsOnScreen));
  }
};

// Part seconds are cut, not rounded (59.5 gives 59), and minutes start again at the hour: 3660 s
// is 61 minutes and prints as 01:00. A time just under zero prints as zero, with no minus sign.
TEST(GameplayTimerUI, ShowsWholeMinutesAndSeconds) {
  const std::pair<float, const char*> cases[] = {
      {0.4f, "00:00"}, {59.5f, "00:59"}, {605, "10:05"}, {3660, "01:00"}, {-0.01f, "00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(GameplayTimerUI::FormatTime(seconds), text);
}

TEST_F(HudTest, BarsGlideAndTheLevelBarStartsOverWithALevel) {
  EnterRun();
  GameplayManager::Instance()->PauseGame("Test");
  EXPECT_FALSE(FindObject("BossRow").IsActive());

  const Slider& level = Find<Slider>("LevelBar");
  ExperienceController::OnExperienceChanged.Raise(80, 100);
  RunFor(0.5);
  EXPECT_FLOAT_EQ(level.GetValue(), 0.8f);
  // A new level puts the bar at 0 before any frame passes, and the glide to 10 / 120 = 1/12 starts
  // from there, not from 0.8.
  ExperienceController::OnLevelChanged.Raise(12);
  ExperienceController::OnExperienceChanged.Raise(10, 120);
  EXPECT_EQ(level.GetValue(), 0);
  RunFor(0.1);
  EXPECT_FLOAT_EQ(level.GetValue(), 1 / 12.0f);
  See("Lv. 12");

  const Slider& boss = Find<Slider>("BossBar");
  HealthBar& bar = Ui().ActivateBossHealthBar(200);
  bar.UpdateValue(50);
  RunFor(0.25);
  // The glide is bound for 50 / 200 = 0.25, so a value near 0.5 shows the bar still on its way
  // down.
  EXPECT_NEAR(boss.GetValue(), 0.5f, 0.04f);
  Ui().ShowInfoText("Look out!");
  RunFor(0.25);
  Shot("boss_bar.png");
  Ui().ShowPlayerLevelBar();
  // Starts a glide on the old scale of 200. The next activation has to drop it, or the bar would
  // not stand at full after 0.5 s.
  bar.UpdateValue(100);
  Ui().ActivateBossHealthBar(10);
  RunFor(0.5);
  EXPECT_EQ(boss.GetValue(), 1);
  NotSee("Look out!", 2);
}

// The alert is due at 5 s left, not yet at 5.1. Set at 5, it still shows after 2.5 s and is gone 1
// s later, though 2.5 s left is also under the limit. Once the countdown has been through 0 and
// 40, 4 brings it back.
TEST_F(HudTest, TheAlertComesOnceForEachCountdown) {
  EnterRun();
  ReversedTimer countdown("Test", 0);
  Ui().GetBossAppearAlert().SetNextBossAppearsTimer(countdown);
  const std::tuple<float, double, bool> steps[] = {{5.1f, 1, false}, {5, 2.5, true}, {2.5f, 1, false},
                                                   {0, 1, false},    {40, 1, false}, {4, 1, true}};
  for (const auto& [timeLeft, wait, isShown] : steps) {
    countdown.SetTime(timeLeft);
    // Holds the time where the step put it, so that waiting does not carry it past the limit.
    countdown.Pause();
    RunFor(wait);
    EXPECT_EQ(IsShown("A boss is coming!"), isShown) << timeLeft;
  }
}

TEST_F(HudTest, AResumedRunShowsItsCoinsAndBosses) {
  EnterLobby(StageType::Underworld);
  // Has to be saved before the scene changes, because the loading run takes its goal and coins
  // from it.
  SaveManager::SetClassAsJson("stage_progress_save",
                              StageProgressData{.GoalIndex = 4, .TimeLeftToSurvive = 6, .CoinsCollected = 137});
  GameManager::Instance()->ChangeScene(SceneType::Gameplay);
  Logged("Scene loaded: Gameplay");
  RunFor(1.6);
  EXPECT_TRUE(IsShown("137"));
  EXPECT_EQ(CountHearts(), 2);
  ShotInEveryShape("hud");

  GameplayManager::Instance()->PauseGame("Test");
  StageProgressBar& row = Ui().GetStageProgressBar();
  const Transform& heart = *row.GetTransform().FindChild("Third/Heart");
  const Vec3 place = heart.GetPosition();
  // The third heart flies in from the given point to its own place, which is why that place is
  // read before the call.
  row.SetCompletedGoalsAmount(3, true, Vec3(0));
  RunFor(1);
  EXPECT_GT(glm::distance(heart.GetPosition(), place), 300);
  RunFor(1.6);
  EXPECT_LT(glm::distance(heart.GetPosition(), place), 1);
  EXPECT_EQ(CountHearts(), 3);
  // Five is more than the row has indicators for, and that ends in a log line.
  row.SetCompletedGoalsAmount(5, false);
  EXPECT_EQ(CountLogged("Not enough progress indicators"), 1);
}

TEST_F(HudTest, ArrowAndCompassPointAtTheTarget) {
  EnterRun(StageType::Underworld);
  GameplayManager::Instance()->PauseGame("Test");
  Transform& target = Object::Create("Target").GetTransform();
  target.SetPosition({40, 0, 0});
  auto& arrow = PointAt<UITargetIndicator>("templates/indicators/arrow", nullptr, target);
  auto& compass =
      PointAt<CompassTargetIndicator>("templates/indicators/compass", FindObject("Hud").GetTransform(), target);
  const Image& picture = arrow.GetIndicatorTransparency().GetImage();
  RunFor(2.2);
  Shot("indicators.png");
  EXPECT_TRUE(picture.IsEnabled());
  // The target is 40 to the right, but the arrow stops at about 3.6 and turns towards it.
  EXPECT_NEAR(arrow.GetTransform().GetPosition().x, 3.6, 0.1);
  EXPECT_GT(arrow.GetTransform().GetForward().x, 0.99f);
  EXPECT_GT(compass.GetTransform().FindChild("Dial/Needle")->GetUp().x, 0.95f);

  // Three units away the arrow is hidden, and thirty units away in the same direction it is back:
  // distance decides, not direction.
  target.SetPosition({0, 0, -3});
  Step(2);
  EXPECT_FALSE(picture.IsEnabled());
  target.SetPosition({0, 0, -30});
  Step(2);
  EXPECT_TRUE(picture.IsEnabled());
}

TEST_F(HudTest, TheArrowIsSeeThroughUntilTheLastEnemyHasLeftIt) {
  EnterRun();
  std::vector<Ref<Enemy>> enemies;
  ASSERT_TRUE(RunUntil([&] {
    // Emptied on each try, so that the list never holds an enemy twice or one from an earlier
    // frame.
    enemies.clear();
    for (const Transform* root : World::GetRoots()) {
      if (root->GetObject().IsActive())
        std::ranges::copy(root->GetComponentsInChildren<Enemy>(), std::back_inserter(enemies));
    }
    return enemies.size() >= 2;
  }));
  GameplayManager::Instance()->PauseGame("Test");
  Transform& target = Object::Create("Target").GetTransform();
  target.SetPosition({40, 0, 0});
  auto& arrow = PointAt<UITargetIndicator>("templates/indicators/arrow", nullptr, target);
  const Image& picture = arrow.GetIndicatorTransparency().GetImage();
  RunFor(2.2);

  // Puts one enemy half a unit to either side of the arrow along z, so that both cover it at once.
  for (const int i : {0, 1})
    enemies[i]->GetTransform().SetPosition(arrow.GetTransform().GetPosition() + Vec3(0, 0, i - 0.5f));
  RunFor(0.1);
  enemies[0]->GetTransform().SetPosition({0, 0, 20});
  RunFor(0.1);
  EXPECT_FLOAT_EQ(picture.GetColor().a, 0.85f);
  // A dead enemy stops counting through its event alone: it has not moved, and no frame passes
  // before the arrow is opaque again.
  enemies[1]->OnDeadLocal.Raise(*enemies[1]);
  EXPECT_EQ(picture.GetColor().a, 1);
}

}  // namespace

}  // namespace Prototypes::Duvodoved::Gameplay
