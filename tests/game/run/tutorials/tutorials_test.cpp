/*
 * Checks the tutorials manager, the detectors that feed it and the hand and dialog that tutorials
 * put on screen. The manager tests write their own small templates and catalogue, load a scene
 * with the manager in it, then start and complete lessons and look at the callbacks, the save and
 * the log. The hand and dialog tests load the game's own templates into a bare scene and step
 * through frames, since movement, tapping and typing take time.
 */
#include "engine/content/type_registry.h"
#include "engine/core/viewport.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "game/framework/core/pauser.h"
#include "game/framework/diagnostics/config.h"
#include "game/framework/save/save_manager.h"
#include "game/run/dialogs/dialog_controller.h"
#include "game/run/stages/stage_settings.h"
#include "game/run/tutorials/action_detectors.h"
#include "game/run/tutorials/in_run/start_detectors.h"
#include "game/run/tutorials/tutorial_hand.h"
#include "game/run/tutorials/tutorials_manager.h"
#include "tests/support/engine_test.h"

namespace Prototypes::Duvodoved {

namespace {

using Tutorial::TutorialsManager;
using enum Tutorial::TutorialType;

// A tutorial that does nothing by itself, so that a test decides when it completes.
class Lesson : public Tutorial::TutorialBase {
  Tutorial::TutorialType GetTutorialType() const override { return type; }

  // Filled from the template by name, which is why it is described below along with the base
  // class: `isRepeatingTutorial` in the second template belongs to the base.
  Tutorial::TutorialType type{};
  BOOST_DESCRIBE_CLASS(Lesson, (TutorialBase), (), (), (type))
};

class TutorialsTest : public EngineTest {
 protected:
  // Order matters: the type is registered and the content written before the scene loads and the
  // manager looks for them. The returned manager outlives a later LoadScene, which one test relies
  // on.
  TutorialsManager& LoadManager() {
    RegisterTypes<Lesson>();
    WriteContent("templates/once", "Lesson: {type: KingdomTutorial}");
    WriteContent("templates/always", "Lesson: {type: MainMenuEquipment, isRepeatingTutorial: true}");
    WriteContent("data/tutorials/tutorials", R"(
      type: TutorialsHolder
      tutorialData:
        - {tutorialType: KingdomTutorial, pathToTutorialPrefab: templates/once}
        - {tutorialType: MainMenuEquipment, pathToTutorialPrefab: templates/always})");
    LoadScene("extends: [scenes/intro/storage, scenes/intro/tutorials]");
    return *TutorialsManager::Instance();
  }

  // Both halves of the tap are queued before a single frame, so a press costs exactly one step.
  void Press() {
    Input::Push(PointerInput{PointerInput::Action::Down, {500, 500}});
    Input::Push(PointerInput{PointerInput::Action::Up, {500, 500}});
    Step();
  }
};

// By the time the callback runs, the lesson is no longer active and its completion is in the save,
// under the type's name followed by a fixed ending. A callback that starts another tutorial can
// therefore rely on both.
TEST_F(TutorialsTest, CompletionIsSavedBeforeTheFirstCallerHearsOfIt) {
  TutorialsManager& manager = LoadManager();
  int heard = 0;
  const auto listen = [&] {
    ++heard;
    EXPECT_FALSE(manager.IsTutorialActive(KingdomTutorial));
    EXPECT_TRUE(SaveManager::GetBool("KingdomTutorialtutorial_completed_save_key"));
  };
  const auto lesson = manager.StartTutorial(KingdomTutorial, {this, listen});
  // A second start while the lesson plays returns the same lesson and drops the new callback,
  // which would fail the test if it ran.
  EXPECT_EQ(manager.StartTutorial(KingdomTutorial, {this, [] { ADD_FAILURE(); }}), lesson);
  EXPECT_EQ(CountLogged("tutorial already playing KingdomTutorial"), 1);
  EXPECT_EQ(manager.GetActiveTutorial(KingdomTutorial), lesson);
  lesson->CompleteTutorial();
  EXPECT_EQ(heard, 1);
  // Asking for a lesson that is not active gives null and one log line. IsTutorialActive, called
  // in the callback above, adds none to that count.
  EXPECT_FALSE(manager.GetActiveTutorial(KingdomTutorial));
  EXPECT_EQ(CountLogged("TutorialsManager: active tutorial not found KingdomTutorial"), 1);

  // A repeating lesson completes without being marked as completed, so it can play again.
  manager.StartTutorial(MainMenuEquipment)->CompleteTutorial();
  EXPECT_FALSE(TutorialsManager::IsTutorialCompleted(MainMenuEquipment));
  EXPECT_FALSE(manager.StartTutorial(FirstStageGameplayTutorial));
  EXPECT_EQ(CountLogged("Tutorial not found FirstStageGameplayTutorial"), 1);
}

// The manager stays when the scene goes, but the lesson does not. It must count as neither active
// nor completed, or the player could never get it again.
TEST_F(TutorialsTest, OneThatWentWithItsSceneCanBeStartedAgain) {
  TutorialsManager& manager = LoadManager();
  manager.StartTutorial(KingdomTutorial);
  LoadScene("children: {Empty: {}}");
  EXPECT_FALSE(manager.IsTutorialActive(KingdomTutorial));
  EXPECT_FALSE(TutorialsManager::IsTutorialCompleted(KingdomTutorial));
  EXPECT_TRUE(manager.StartTutorial(KingdomTutorial)->IsPlaying());
  EXPECT_EQ(CountLogged("already"), 0);
}

// The caller still gets a lesson back, one that is not playing, and its callback has already run.
// Code that waits for a tutorial thus goes on as usual when tutorials are off.
TEST_F(TutorialsTest, SwitchedOffTheyAreDoneAtOnce) {
  Config::PLAY_TUTORIALS = false;
  bool isDone = false;
  EXPECT_FALSE(LoadManager().StartTutorial(KingdomTutorial, {this, [&] { isDone = true; }})->IsPlaying());
  EXPECT_TRUE(isDone && TutorialsManager::IsTutorialCompleted(KingdomTutorial));
}

// With -1 no stage is completed yet, so the first stage brings both lessons. With 0 it brings only
// the arrow lesson, which Meadows gives even at 5 and Desert does not give at all.
TEST_F(TutorialsTest, TheStageDecidesWhichRun) {
  LoadManager();
  const std::tuple<StageType, int, std::vector<Tutorial::TutorialType>> cases[] = {
      {StageType::Outskirts, -1, {FirstStageGameplayTutorial, GameplayGoalTargetIndicatorTutorial}},
      {StageType::Outskirts, 0, {GameplayGoalTargetIndicatorTutorial}},
      {StageType::Meadows, 5, {GameplayGoalTargetIndicatorTutorial}},
      {StageType::Desert, 1, {}}};
  for (const auto& [stage, lastCompleted, expected] : cases) {
    SaveManager::SetInt("last_completed_stage_save_key", lastCompleted);
    Gameplay::StageSettings settings;
    settings.stageType = stage;
    EXPECT_EQ(Gameplay::GameplayTutorialsStartDetectorsHolder().GetTutorialsToStart(settings), expected);
  }
}

TEST_F(TutorialsTest, ADetectorReportsOnceUntilItSeesTheOpposite) {
  int slide = 0;
  std::string reports;
  StuckInCinematicDetector::StuckDetectorSettings settings;
  settings.ActionTargetTime = 1;
  settings.OnActionDetected = {this, [&] { reports += "stuck "; }};
  settings.OnOppositeActionDetected = {this, [&] { reports += "moved "; }};
  settings.GetCurrentCinematicItemIndex = [&] { return slide; };
  StuckInCinematicDetector detector;
  detector.Init(settings);
  // The detector has to keep counting while the game is paused.
  Pauser::Instance().PauseRequest(true);

  // Each step sets a slide, waits, and names the reports since the last step. Slide 2 brings
  // "moved" at once, and 0.8 s is under the 1 s limit. Slide 1 brings no second "moved", as
  // nothing was stuck in between, and 5 s bring only one "stuck". Slide 3 then gives both, since
  // 1.2 s pass the limit.
  const std::tuple<int, double, const char*> steps[] = {
      {0, 0.8, ""}, {2, 0.8, "moved "}, {1, 5, "stuck "}, {3, 1.2, "moved stuck "}};
  for (const auto& [index, seconds, expected] : steps) {
    slide = index;
    RunFor(seconds);
    EXPECT_EQ(std::exchange(reports, {}), expected);
  }
  detector.RestartDetector();
  RunFor(0.5);
  // Comes 0.5 s after the restart, before "stuck" is due, and the 2 s that follow must bring
  // nothing.
  detector.PrepareForDestruction();
  RunFor(2);
  EXPECT_EQ(reports, "");
}

TEST_F(TutorialsTest, TheHandLooksForItsTargetAgainOnlyWhenTheWindowChanges) {
  LoadScene(R"(
    children:
      Screen:
        extends: templates/ui/canvas
        children:
          Target: {rect: {anchor: right, size: [0, 0], at: [-100, 0]}}
          Hand: {extends: templates/tutorials/hand})");
  TutorialHand& hand = Find<TutorialHand>("Hand");
  Transform& target = FindObject("Target").GetTransform();
  hand.ClickOnTarget(target);
  // Moves the target after the hand has read its place, so the hand still goes to 1080 - 100 =
  // 980.
  target.Translate({-200, 0, 0});
  RunFor(1.5);
  EXPECT_NEAR(hand.GetTransform().GetPosition().x, 980, 0.1);
  // The canvas is now 1440 wide, and the hand looks again and finds the moved target at 1440 - 100
  // - 200 = 1140.
  Viewport::SetPixelSize({720, 960});
  RunFor(0.5);
  EXPECT_LT(glm::distance(hand.GetTransform().GetPosition(), Vec3(1140, 960, 0)), 0.1f);
}

TEST_F(TutorialsTest, TheHandTapsBesideALabelAndFromAboveWhereThereIsNoRoomBelow) {
  LoadScene(R"(
    children:
      Screen:
        extends: templates/ui/canvas
        children:
          Middle: {rect: {size: [520, 156]}, children: {Label: {rect: {size: [120, 60]}, Label: {text: OK}}}}
          Foot: {rect: {anchor: bottom, size: [270, 200], at: [0, 100]}, children: {Label: {rect: {size: [200, 60], at: [0, -60]}, Label: {text: Kingdom}}}}
          Hand: {extends: templates/tutorials/hand})");
  TutorialHand& hand = Find<TutorialHand>("Hand");
  const auto fingerBox = [&] { return UiOf(hand.GetHandGraphicsTransform().GetObject()).GetWorldRect(); };
  // Takes the target's first child, so the label has to stay first in the scene above.
  const auto labelBox = [&](std::string_view _target) {
    return UiOf(FindObject(_target).GetTransform().GetChildren().front()->GetObject()).GetWorldRect();
  };

  for (const char* target : {"Middle", "Foot"}) {
    hand.ClickOnTarget(FindObject(target).GetTransform());
    RunFor(TutorialHand::TO_CLICK_POSITION_MOVEMENT_TIME);
    EXPECT_TRUE(UiOf(FindObject(target)).GetWorldRect().Contains(Vec2(hand.GetTransform().GetPosition()))) << target;
    // Through both taps.
    for (double tapping = 0; tapping < 0.2; tapping += FRAME_SECONDS) {
      Step();
      ASSERT_FALSE(fingerBox().Overlaps(labelBox(target))) << target << " after " << tapping << " s of tapping";
    }
  }
  // Checks the hand as the last target, Foot, left it. Its label lies low in the button, and the
  // flipped hand reaches in from above.
  EXPECT_LT(hand.GetTransform().GetLocalScale().y, 0) << "at the foot of the screen the hand hangs from above";
}

// Letters are typed one by one and must be whole characters, which is why the sentence opens with
// one that takes two bytes in UTF-8.
TEST_F(TutorialsTest, ATapFinishesASentenceAndTheNextMovesOn) {
  LoadScene(
      R"(children: {Dialog: {extends: templates/tutorials/dialog, DialogController: {dialogsSentences: ["Žluťoučký kůň", Bye]}}})");
  const Label& text = Find<Label>("Sentence");
  int completions = 0;
  Find<Dialogs::DialogController>("Dialog").StartDialog({this, [&] { ++completions; }});
  RunFor(0.5);
  // A press before the first letter is out must not skip the sentence.
  Press();
  ASSERT_TRUE(RunUntil([&] { return !text.GetText().empty(); }));
  EXPECT_EQ(text.GetText(), "Ž");
  Press();
  RunFor(1);
  EXPECT_EQ(text.GetText(), "Žluťoučký kůň");
  Press();
  // The same press that leaves the finished sentence already types the first letter of the next.
  EXPECT_EQ(text.GetText(), "B");
  RunFor(1);
  EXPECT_EQ(completions, 0);
  Press();
  // One press more than needed: the dialog still completes only once.
  Press();
  EXPECT_EQ(completions, 1);
  RunFor(0.5);
  EXPECT_FALSE(FindObject("Scene").IsActive());
}

}  // namespace

}  // namespace Prototypes::Duvodoved
