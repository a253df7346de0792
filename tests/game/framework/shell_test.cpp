/*
 * Launches the whole game and checks its outer services: waiting for the configuration, vibration,
 * background events and named sound events. Tests call Launch before they use a manager, then let
 * time pass or minimise the game, and compare the recorded answers with the expected ones.
 */
#include "app/services.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/diagnostics/config.h"
#include "game/framework/shell/app_config_state_detector.h"
#include "game/framework/shell/application_manager.h"
#include "standins/haptics/haptics_stand_in.h"
#include "tests/support/game_test.h"

namespace Prototypes {
namespace {

using testing::ElementsAre;
using ShellTest = GameTest;

TEST_F(ShellTest, AWaitForTheConfigurationAnswersOnceEitherWay) {
  // Has to be written before Launch for the start to use it.
  WriteSettings("sdk: {hosts: {configPrimary: 'http://127.0.0.1:1/'}}");
  Launch();
  ASSERT_FALSE(AppConfigStateDetector::IsConfigLoaded());
  std::vector<bool> answers;
  const Callback<bool> note(Owner::Process(), [&](bool _isLoaded) { answers.push_back(_isLoaded); });

  AppConfigStateDetector::WaitForConfigToLoad(30, note);
  ASSERT_TRUE(RunUntil(AppConfigStateDetector::IsConfigLoaded));
  // Outlasts the 30 seconds of the wait, so a timeout that was still armed would add a second
  // answer.
  RunFor(31);
  EXPECT_THAT(answers, ElementsAre(true));

  // Only the change to loaded counts, so a wait that begins after it runs out.
  AppConfigStateDetector::WaitForConfigToLoad(1, note);
  RunFor(0.9);
  EXPECT_THAT(answers, ElementsAre(true));
  RunFor(0.2);
  EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(ShellTest, HitsInQuickSuccessionShakeTheDeviceOnce) {
  Launch();
  const standins::Journal<>& haptics = GetServices().haptics->journal;
  // Counts from here, so vibrations during the launch do not matter.
  const int before = haptics.Count("Vibrate");
  // The hits come at 0, 0.1 and 0.2 seconds and give one vibration; the next, at 0.35, is accepted
  // again.
  for (int hit = 0; hit < 3; ++hit) {
    ApplicationManager::Instance()->TryVibrate();
    RunFor(0.1);
  }
  EXPECT_EQ(haptics.Count("Vibrate") - before, 1);

  RunFor(0.05);
  ApplicationManager::Instance()->TryVibrate();
  EXPECT_EQ(haptics.Count("Vibrate") - before, 2);
}

TEST_F(ShellTest, ListenersToTheBackgroundFindItAlreadyKnown) {
  Launch();
  ApplicationManager& application = *ApplicationManager::Instance();
  std::vector<bool> seen;
  // The callback ignores its argument and asks the manager, so the state must be updated before
  // listeners are told.
  const ListenerToken listener = application.OnApplicationPaused.Add(
      Owner::Process(), [&](bool) { seen.push_back(application.IsApplicationPaused()); });
  Minimise();
  Restore();
  // The listener is owned by the process but refers to local variables, so it must go before they
  // do.
  application.OnApplicationPaused.Remove(listener);
  EXPECT_THAT(seen, ElementsAre(true, false));
}

TEST_F(ShellTest, AnEventPostedThroughTheManagerIsFoundPlayingByItsName) {
  Launch();
  EXPECT_FALSE(AudioManager::IsEventPlayingOnGameObject("Toast"));
  EXPECT_NE(AudioManager::PostEvent({AudioIdOf("Toast")}), 0u);
  EXPECT_TRUE(AudioManager::IsEventPlayingOnGameObject("Toast"));
  EXPECT_FALSE(AudioManager::IsEventPlayingOnGameObject("Click"));

  Config::USE_WWISE = false;
  EXPECT_EQ(AudioManager::PostEvent({AudioIdOf("Click")}), 0u);
  EXPECT_EQ(AudioManager::GetState("Intensity"), 0u);
  // The switch is static and would stay off for later tests in the same process.
  Config::USE_WWISE = true;
}

}  // namespace
}  // namespace Prototypes
