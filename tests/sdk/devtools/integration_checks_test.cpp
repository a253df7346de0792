/*
 * Follows the integration tests tab over game time: attempts repeat at growing intervals until one
 * passes whole, and the status label counts down to the next. The tests write their own data file
 * before they open the console, then run to fixed moments and read the label and the unfolded
 * entries. Moments are counted from the launch, so they must be visited in rising order.
 */
#include "engine/core/time.h"
#include "engine/ui/label.h"
#include "platform/text/numbers.h"
#include "sdk/devtools/integration/integration_test_controller.h"
#include "tests/support/console_test.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class IntegrationAttempts : public ConsoleTest {
 protected:
  void WriteDataFile(std::string_view _entries) {
    // The doubled braces are how fmt writes single ones, so the entries end up inside {"data":
    // [...]}.
    WriteContentFile(sdk::IntegrationTestController::DATA_FILE, fmt::format(R"({{"data": [{}]}})", _entries));
  }

  std::string GetStatus() {
    return FindObject("Tab-Integration tests")
        .GetTransform()
        .FindChild("Status")
        ->GetComponent<engine::Label>()
        ->GetText();
  }

  // Seconds until the next attempt, as the tab shows them.
  double GetCountdown() {
    const std::string status = GetStatus();
    constexpr std::string_view CAPTION = "Time till next attempt: ";
    EXPECT_THAT(status, testing::StartsWith(CAPTION));
    // An unreadable number becomes -1000, far from any countdown that is expected, so the
    // comparison fails.
    return platform::ParseDouble(status.substr(CAPTION.size())).value_or(-1000);
  }

  // Game seconds since the launch.
  void RunUntil(double _seconds) { RunFor(_seconds - engine::Time::Now().Seconds()); }

  void OpenTab() {
    OpenConsole();
    ShowTab("Integration tests");
  }
};

// This test throws for ten seconds and fails for 25, so the third attempt, 35 s after the start, is the first to pass.
TEST_F(IntegrationAttempts, AttemptsFollowAtDoublingIntervalsUntilOnePassesWhole) {
  WriteDataFile(R"({"argument": "dummy", "test_class": "Quorvex.DummyTest", "enabled": true})");
  OpenTab();
  // Attempts come at 5, 15 and 35 s, with gaps of 10 and then 20. At 6 s that leaves 9 until the
  // next, at 16 s it leaves 19.
  RunUntil(6);
  EXPECT_NEAR(GetCountdown(), 9, 0.1);
  Tap("Dummy Test");
  See("std::runtime_error: Test exception");

  RunUntil(16);
  EXPECT_NEAR(GetCountdown(), 19, 0.1);
  See("Packages were not initialised");
  See("SKFIL EHI!");
  // A new attempt replaces the texts of the one before, so the exception is gone once the second
  // has failed.
  NotSee("Test exception");

  RunUntil(34);
  EXPECT_NEAR(GetCountdown(), 1, 0.1);
  RunUntil(36);
  EXPECT_EQ(GetStatus(), "All integration tests passed");
  See("Packages were initialised");
  Tap("Scripting Define Symbols");
  See("GEN_DEBUG");
  See("Missing some default packages");

  // A fourth attempt would fall at 75 s, after a gap of 40, so by 80 s it would have shown in the
  // status.
  RunUntil(80);
  EXPECT_EQ(GetStatus(), "All integration tests passed") << "no attempt follows one that passed";
}

// A class that the registry does not know, whether it exists elsewhere or not, fails every attempt.
TEST_F(IntegrationAttempts, AnEntryWithoutATestClassNeverPasses) {
  WriteDataFile(R"({"argument": "", "test_class": "Quorvex.NoSuchTest", "enabled": true},
                   {"argument": "", "test_class": "Quorvex.DebugConsole", "enabled": true},
                   {"argument": "", "test_class": "Quorvex.Missing", "enabled": false})");
  OpenTab();
  // One second after each attempt the countdown is one less than the gap: 10, 20, 40 and 80
  // seconds.
  for (const auto& [time, countdown] : {std::pair{6, 9}, {16, 19}, {36, 39}, {76, 79}}) {
    RunUntil(time);
    EXPECT_NEAR(GetCountdown(), countdown, 0.1) << "at " << time << " s";
  }
  for (const char* name : {"Quorvex.NoSuchTest", "Quorvex.DebugConsole"}) {
    Tap(name);
    See("Could not find test class");
    // The second tap folds the entry away, so that the message looked for next cannot be the one
    // from this entry.
    Tap(name);
  }
  EXPECT_FALSE(IsShown("Quorvex.Missing"));
}

TEST_F(IntegrationAttempts, WithoutTheDataFileNoTestRunsAtAll) {
  Launch();
  EXPECT_THAT(sdk::IntegrationTestController::GetTests("Quorvex/missing.json"), IsEmpty());
  EXPECT_EQ(CountLogged("No test integration data file found!"), 1);
  EXPECT_EQ(sdk::IntegrationTestController::GetTests().size(), 11) << "four built in, seven named in the file";
}

}  // namespace
