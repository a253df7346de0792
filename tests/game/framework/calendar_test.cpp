/*
 * Runs a countdown across a simulated midnight and checks that the day change is announced once
 * and counts as a new day for a login key.
 */
#include "engine/ui/label.h"
#include "game/framework/diagnostics/config.h"
#include "game/framework/login/login_manager.h"
#include "game/framework/login/next_day_timer.h"
#include "tests/support/engine_test.h"

namespace Prototypes {
namespace {

using CalendarTest = EngineTest;

TEST_F(CalendarTest, MidnightIsAnnouncedOnceAndIsANewDayForEachKey) {
  Config::SIMULATE_TIME = true;
  LoadScene(R"(
extends: scenes/intro/storage
children:
  Login: {LoginManager: {}}
  Countdown: {Label: {text: "Next in "}, NextDayTimer: {}}
)");
  const NextDayLoginDetector bonus("bonus");
  std::vector<bool> newDays;
  Find<NextDayTimer>("Countdown").NextDayDetected.Add(this, [&] { newDays.push_back(bonus.TryDetectNextDay()); });

  EXPECT_TRUE(bonus.TryDetectNextDay()) << "a fresh key";
  // The simulated clock starts 20 seconds before midnight: after 4.5 seconds 15 whole seconds are
  // left, and after 24.5 the next day's countdown has run for 4.5.
  RunFor(4.5);
  EXPECT_FALSE(bonus.TryDetectNextDay());
  EXPECT_EQ(Find<Label>("Countdown").GetText(), "Next in 00:00:15");

  RunFor(20);
  EXPECT_THAT(newDays, testing::ElementsAre(true));
  EXPECT_EQ(Find<Label>("Countdown").GetText(), "Next in 23:59:55");
}

}  // namespace
}  // namespace Prototypes
