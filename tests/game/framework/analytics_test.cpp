/*
 * Checks how analytics rounds values, how it holds events back until the configuration has loaded,
 * and how an A/B test chooses its settings. The event test reads the log, where requests appear in
 * the order they were sent.
 */
#include "game/framework/analytics/ab_tests.h"
#include "game/framework/analytics/analytics_manager.h"
#include "game/framework/diagnostics/config.h"
#include "game/framework/shell/app_config_state_detector.h"
#include "tests/support/game_test.h"

namespace Prototypes {
namespace {

// The variants are values, 10 by default and 20 for variant id 1, and the settings below are
// looked up by these values, not by the id.
class SpeedTest : public AbTest<int> {
  int GetDefaultVariant() const override { return 10; }
  bool IsTestEnabled() const override { return true; }
  int GetTestId() const override { return 2; }
  std::map<int, int> GetTestVariantsIds() const override { return {{1, 20}}; }
};

using AnalyticsTest = GameTest;

TEST(AnalyticsValues, AreRoundedAsWrittenWithTiesToEven) {
  // The double nearest to 2.675 lies just below it and would round to 2.67, so the decimal digits
  // must be rounded instead. As ties they go to the even digit: 2.675 up to 2.68, 2.665 down to
  // 2.66.
  for (const auto& [value, rounded] : {std::pair(2.675, 2.68), {2.665, 2.66}, {-0.125, -0.12}, {1e20, 1e20}}) {
    EXPECT_EQ(AnalyticsManager::TryApproximateValue(value), rounded);
  }
}

TEST_F(AnalyticsTest, EventsWaitForTheConfigurationAndKeepTheirOrder) {
  // The primary host is a local address, set before launch; loading must still finish without an
  // answer from a real server.
  WriteSettings("sdk: {hosts: {configPrimary: 'http://127.0.0.1:1/'}}");
  Launch();
  ASSERT_FALSE(AppConfigStateDetector::IsConfigLoaded());
  for (const char* action : {"First", "Second"})
    AnalyticsManager::GetTracker<GameplayTracker>().TrackEvent("Probe", action);
  EXPECT_EQ(CountLogged("Probe"), 0);

  ASSERT_TRUE(RunUntil(AppConfigStateDetector::IsConfigLoaded));
  std::vector<std::string> sent = GetLogged();
  std::erase_if(sent,
                [](const std::string& _line) { return _line.find("request: Gameplay Probe") == std::string::npos; });
  EXPECT_THAT(sent, testing::ElementsAre(testing::HasSubstr("First"), testing::HasSubstr("Second")));
}

TEST_F(AnalyticsTest, ATestGivesItsDefaultUnlessItRunsWithAKnownVariant) {
  Launch();
  const Duvodoved::Gameplay::AbTestSettings<SpeedTest, int, std::string> texts{{{10, {"slow"}}, {20, {"fast"}}}};
  Config::SIMULATE_AB_TEST = true;
  // Test 2 with variant 1 gives 20 and so "fast". An unknown variant, or a simulated test with
  // another id, falls back to 10 and "slow".
  for (const auto& [test, variant, text] : {std::tuple(2, 1, "fast"), {2, 9, "slow"}, {3, 1, "slow"}}) {
    Config::SIMULATED_AB_TEST_ID = test;
    Config::SIMULATED_AB_TEST_VARIANT_ID = variant;
    EXPECT_THAT(texts.GetSettings(), testing::ElementsAre(text));
  }
  // The extra parentheses keep the commas of the template arguments from splitting the macro's
  // arguments.
  EXPECT_THAT((Duvodoved::Gameplay::AbTestSettings<SpeedTest, int, std::string>().GetSettings()), testing::IsEmpty());
}

}  // namespace
}  // namespace Prototypes
