/*
 * Tests the course of a whole run: pausing, ending, saving, resuming, and leaving for the menu.
 * The stages are put together from short goals and the two phases of RunTest, "calm" and "storm",
 * which last 10 s each. Simulated time then moves goals, phases and the stage clock along, and the
 * expected values follow from adding up the seconds. Where a test needs a second run it loads the
 * gameplay scene again, which keeps the save but builds the run anew.
 */
#include "engine/audio/audio_events.h"
#include "engine/scene/scenes.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/save/save_manager.h"
#include "game/menu/stages/stage_saver.h"
#include "game/run/flow/gameplay_pauser.h"
#include "game/run/resume/stage_progress_saver.h"
#include "game/run/stages/gameplay_spawners_controller.h"
#include "game/run/statistics/gameplay_timers_controller.h"
#include "game/run/statistics/statistics_manager.h"
#include "platform/text/enum_names.h"
#include "tests/game/run/flow/run_test.h"
#include "tests/playtest/autoplay.h"
#include "tests/playtest/monkey.h"

namespace Prototypes::Duvodoved::Gameplay {
namespace {

class GameplayManagerTest : public RunTest {
 protected:
  static float StageTime() {
    return GameplayManager::GetGameplayTimersController()->GetInStageTimer().GetCurrentTime();
  }
  // The asset name of the active spawn phase, "calm" or "storm" on the stage that RunTest writes.
  static std::string Phase() { return GameplayManager::GetSpawnController()->GetActiveSettings()->GetAssetName(); }
};

TEST_F(GameplayManagerTest, TheRunStandsStillUntilTheLastSourceLetsGo) {
  Start(Survive(15) + Survive(100));
  RunFor(6);
  Manager().PauseGame("a");
  // Pausing twice under one name counts once, so a single resume releases "a". From there on "b"
  // alone holds the run.
  Manager().PauseGame("a");
  Manager().PauseGame("b");
  Manager().ResumeGame("a");
  // Resuming a name that holds no pause must not release the pause of another.
  Manager().ResumeGame("never paused");
  RunFor(30);
  EXPECT_TRUE(IsPaused());

  Manager().ResumeGame("b");
  RunFor(3);
  // 6 s before the pause and 3 s after it; the 30 s in between are not counted.
  EXPECT_NEAR(StageTime(), 9, 0.1);
  EXPECT_EQ(Phase(), "calm");
  RunFor(2);
  // 11 s have been played, so the phase has changed at 10 s, while the first goal still has 4 s to
  // go.
  EXPECT_EQ(Phase(), "storm");
  EXPECT_EQ(AudioManager::GetState("Intensity"), AudioIdOf("Intense"));
  EXPECT_EQ(Goals().GetCurrentGoalIndex(), 0);

  RunFor(20);
  EXPECT_EQ(Goals().GetCurrentGoalIndex(), 1);
  // By now 31 s have been played. Storm began at 10 s and, with no phase after it, again at 20 and
  // 30.
  EXPECT_EQ(CountLogged("Spawner id: 1, name: storm"), 3) << "the last phase repeats";
}

TEST_F(GameplayManagerTest, ComingBackFromTheBackgroundPausesWheneverTheRunIsNotPaused) {
  Start(Boss(true));
  Minimise();
  Restore();
  Tap("Continue");
  Manager().PauseGame("a");
  Minimise();
  Restore();
  RunFor(0.5);
  // The run was already held by "a", so coming back adds no pause menu on top.
  EXPECT_FALSE(IsShown("Continue"));
  Manager().ResumeGame("a");

  // Also after the final boss, when the pause button no longer takes taps.
  KillBoss();
  Minimise();
  Restore();
  See("Continue");
  EXPECT_TRUE(IsPaused());
  Tap("Continue");
  NotSee("Continue");
}

TEST_F(GameplayManagerTest, OutlastingEveryGoalWinsNothingWithoutAFinalBoss) {
  Start(Survive(2));
  See("Game over");
  // The clock ran out on a goal list without a final boss, which is reported as unfinished and not
  // as a victory.
  EXPECT_EQ(CountLogged("request: Gameplay StageTimerCompleted 1_Meadows UnfinishedStage"), 1);
  EXPECT_FALSE(StageSaver::IsStageCompleted(StageType::Meadows));
}

TEST_F(GameplayManagerTest, TheFirstEndDecides) {
  Start(Boss(true));
  KillBoss();
  // The boss is dead, but the player leaves before the win is settled. The two calls after this
  // one come too late to change the outcome.
  Manager().UserGameEndRequest();
  Manager().LevelEndDetected();
  Manager().PlayerDead();
  See("Game over");
  EXPECT_FALSE(IsShown("Victory!"));
  EXPECT_EQ(CountLogged("CoinsCollected"), 0);
  EXPECT_FALSE(StageSaver::IsStageCompleted(StageType::Meadows));
}

// The heartbeat of a wounded hero must not carry into the menu and the start of the next run.
TEST_F(GameplayManagerTest, TheHeroesHealthReachesTheSoundOnlyWhileTheRunLasts) {
  const AudioParameter health{AudioIdOf("PlayerHealth")};
  Start(Survive(100));
  // A quarter of the health is lost, so the parameter stands at 75, a percentage.
  Hero().OnHit({.DamageAmount = Hero().GetMaxHealth() / 4});
  Step();
  EXPECT_NEAR(AudioEvents::GetParameter(health), 75, 1);

  Manager().UserGameEndRequest();
  // Autoplay taps through the end screens; the menu has to be reached within 20 s.
  ASSERT_TRUE(playtest::Autoplay(*this, 20, [] { return Scenes::GetActiveName() == "DuvodovedMainMenu"; }))
      << DescribeScreen();
  EXPECT_EQ(AudioEvents::GetParameter(health), 100);
}

TEST_F(GameplayManagerTest, BossFightsAreCountedUntilAFinalBossFalls) {
  // The count is written before the scene loads, because the stage opens with its boss and the
  // fight is counted then. The saved 2 becomes 3.
  Start(Boss(true), [] { SaveManager::SetInt(FightingStatisticsSaver::BOSS_FIGHT_ATTEMPT_SAVE_KEY, 2); });
  Manager().PlayerDead();
  EXPECT_EQ(FightingStatisticsSaver::GetBossFightAttempt(), 3);

  Scenes::LoadNow("DuvodovedGameplay");
  Step();
  KillBoss();
  // The second fight raises the count to 4, the number sent with the event. The victory then sets
  // it back to zero.
  EXPECT_EQ(CountLogged("request: Gameplay BossDefeated queen_bee  4"), 1);
  EXPECT_EQ(FightingStatisticsSaver::GetBossFightAttempt(), 0);
}

TEST_F(GameplayManagerTest, ABossGoalThatEndsInAPauseStartsNoClock) {
  Start(Boss(false) + Survive(5) + Survive(100));
  KillBoss();
  WalkToPortal();
  Manager().PauseGame("test");
  // The goal changes while the game is paused, so the new goal is started in a pause and must wait
  // for the resume.
  ASSERT_TRUE(RunUntil([] { return Goals().GetCurrentGoalIndex() == 1; }));
  RunFor(30);
  Manager().ResumeGame("test");
  RunFor(4);
  // Just the 4 s after the resume are on the clock: neither the boss fight nor the 30 paused
  // seconds were added. The survival goal of 5 s is therefore still running.
  EXPECT_NEAR(StageTime(), 4, 0.1);
  EXPECT_EQ(Phase(), "calm");
  EXPECT_EQ(Goals().GetCurrentGoalIndex(), 1);
}

TEST_F(GameplayManagerTest, ARunIsSavedOnTheMinuteAndGoesOnFromThere) {
  // The second goal starts at 3 s with 72 s to survive. At 15 s it has exactly 60 left, and that
  // is when the record is written. So there is none after 14 s, but there is one after 20.
  Start(Survive(3) + Survive(72) + Boss(true));
  Manager().CurrencyCollected(CurrencyType::Coins, 40);
  RunFor(14);
  EXPECT_FALSE(StageProgressSaver::ContainsProgressSave());
  RunFor(6);
  ASSERT_TRUE(StageProgressSaver::ContainsProgressSave());

  // As after a crash: no scene change was announced.
  Scenes::LoadNow("DuvodovedGameplay");
  Step();
  // The values are those of the 15 s mark and not of the 20 s played: the second phase has run for
  // 5 of its 10 s, which leaves 5.
  const StageProgressData resumed = Manager().TryGenerateGameplayProgressSave().value();
  EXPECT_EQ(resumed.GoalIndex, 1);
  EXPECT_NEAR(resumed.TimeLeftToSurvive, 60, 0.1);
  EXPECT_EQ(resumed.CurrentSpawnSettingsIndex, 1);
  EXPECT_NEAR(resumed.TimeUntilNextSpawnSettingsStart, 5, 0.1);
  EXPECT_NEAR(resumed.InStageTimer, 15, 0.1);
  EXPECT_EQ(resumed.CoinsCollected, 40);

  Manager().ReturnToMainMenu();
  Logged("Scene loaded: MainMenu");
  // Leaving for the menu on purpose drops the record, unlike the bare scene load above.
  EXPECT_FALSE(StageProgressSaver::ContainsProgressSave());
}

TEST_F(GameplayManagerTest, DevelopersCanKeepOrDropTheRecordFakeAReturnAndEndTheRun) {
  Start(Survive(100));
  RunFor(2);
  StageProgressSaver::DebugForceSave();
  StageProgressSaver::DebugContainsSave();
  // Compares the running game with the stored record; both must name the same goal.
  EXPECT_EQ(Manager().TryGenerateGameplayProgressSave()->GoalIndex,
            StageProgressSaver::TryLoadStageProgress()->GoalIndex);
  StageProgressSaver::DebugRemoveSave();
  StageProgressSaver::DebugContainsSave();
  EXPECT_FALSE(StageProgressSaver::ContainsProgressSave());
  EXPECT_EQ(CountLogged("Contains progress save: True"), 1);
  EXPECT_EQ(CountLogged("Contains progress save: False"), 1);

  auto& background = Find<OnApplicationPauseGameplayPauser>("Run");
  background.DebugApplicationPausedTrue();
  RunFor(0.5);
  EXPECT_FALSE(IsPaused()) << "going away only logs";
  background.DebugApplicationPausedFalse();
  See("Continue");
  EXPECT_TRUE(IsPaused());
  Tap("Continue");

  Manager().DebugForceEndLevel();
  See("Game over");
  EXPECT_EQ(CountLogged("request: Gameplay StageTimerCompleted 1_Meadows UnfinishedStage"), 1);
}

TEST_F(GameplayManagerTest, ARecordThatDoesNotFitStartsTheStageAfresh) {
  Start(Survive(30) + Boss(true));
  // The first record is cut off in the middle of its JSON. The second names a goal that exists but
  // a tenth phase where there are two. In the third both indices are out of range, one above and
  // one below.
  for (const char* record : {"{\"GoalIndex\": ", R"({"GoalIndex": 1, "CurrentSpawnSettingsIndex": 9})",
                             R"({"GoalIndex": 70, "CurrentSpawnSettingsIndex": -4})"}) {
    SCOPED_TRACE(record);
    // The record is replaced before the scene loads, since the run reads it on starting.
    SaveManager::SetString(StageProgressSaver::SAVE_KEY, record);
    Scenes::LoadNow("DuvodovedGameplay");
    RunFor(1);
    EXPECT_EQ(Goals().GetCurrentGoalIndex(), 0);
    EXPECT_EQ(Phase(), "calm");
  }
}

TEST_F(GameplayManagerTest, AMisAuthoredStageIsLoggedAndStillPlaysOrLeaves) {
  // The doubled braces come out as single ones, and the rest of the stage is passed in as text.
  // That lets a test leave out a whole entry, as the Forest stage does with its goals.
  const auto stage = [](std::string_view _type, std::string_view _rest) {
    return fmt::format("{{type: StageSettings, stageType: {}, backgroundPrefab: templates/lands/meadows, {}}}", _type,
                       _rest);
  };
  WriteContent("data/stages/desert",
               stage("Desert", "spawnSettings: [], goalsSettings: {settings: [" + Survive(2) + "]}"));
  WriteContent("data/stages/underworld", stage("Underworld", "spawnSettings: [data/test/calm], goalsSettings: {}"));
  WriteContent("data/stages/forest", stage("Forest", "spawnSettings: [data/test/calm]"));
  // The file name and the stage type disagree here, so looking up Redterra finds no settings. The
  // last part of the test relies on that.
  WriteContent("data/stages/redterra", stage("Frost", "spawnSettings: [data/test/calm]"));
  Start(Survive(100));

  // Forest is paired with null because no particular message is expected for it.
  const std::pair<StageType, const char*> stages[] = {{StageType::Desert, "The stage has no spawn phases"},
                                                      {StageType::Underworld, "The stage has no goals"},
                                                      {StageType::Forest, nullptr}};
  for (const auto& [type, error] : stages) {
    SCOPED_TRACE(platform::EnumName(type));
    StageSaver::NewStageSelected(type);
    Scenes::LoadNow("DuvodovedGameplay");
    RunFor(3);
    if (error) {
      EXPECT_EQ(CountLogged(error), 1);
    }
    EXPECT_EQ(IsPaused(), type == StageType::Desert);  // Its one goal is over, and the run with it.
    // Desert has already ended by itself, and a second request to end must not keep the game from
    // reaching the menu.
    Manager().UserGameEndRequest();
    ASSERT_TRUE(playtest::Autoplay(*this, 20, [] { return Scenes::GetActiveName() == "DuvodovedMainMenu"; }))
        << DescribeScreen();
  }

  StageSaver::NewStageSelected(StageType::Redterra);
  Scenes::LoadNow("DuvodovedGameplay");
  // Without settings there is no run to play, so the game goes back to the menu without a tap.
  EXPECT_TRUE(RunUntil([] { return Scenes::GetActiveName() == "DuvodovedMainMenu"; }));
  EXPECT_EQ(CountLogged("Gameplay: stage settings not found Redterra"), 1);
}

TEST_F(GameplayManagerTest, NoOrderOfTapsPausesAndDeathsLeavesARunStuck) {
  Start(Survive(3) + Boss(false) + Survive(3) + Boss(true));
  const auto isInMenu = [] { return Scenes::GetActiveName() == "DuvodovedMainMenu"; };
  for (int round = 0; round < 16; ++round) {
    SCOPED_TRACE(round);
    Scenes::LoadNow("DuvodovedGameplay");
    // Shifts the start of the random taps by 1.7 s per round, from 0 up to 25.5 s, so they fall on
    // different goals.
    playtest::Autoplay(*this, round * 1.7);
    for (int action = 0; action < 12 && !isInMenu(); ++action) {
      // Kills the hero before a different action from round to round. Rounds 12 and 13 ask for an
      // action that the loop of twelve never reaches, so there the hero is not killed this way.
      if (action == round % 14) Hero().OnHit({.DamageAmount = 100000});
      // The last number differs for each action: round 3, action 5 passes 305.
      playtest::RunMonkey(*this, 1, round * 100 + action);
    }
    // Whatever state the taps have left behind, normal play must lead back to the menu.
    ASSERT_TRUE(playtest::Autoplay(*this, 400, isInMenu)) << DescribeScreen();
    RunFor(1);
  }
}

}  // namespace
}  // namespace Prototypes::Duvodoved::Gameplay
