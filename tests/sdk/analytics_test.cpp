#include "engine/runtime/main_loop.h"
#include "platform/time/clock.h"
#include "sdk/core/ads/ad_services.h"
#include "sdk/core/analytics/firebase_wrapper.h"
#include "sdk/core/analytics/fps_tracker_controller.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/store/saved_data.h"
#include "standins/analytics/analytics_stand_in.h"
#include "tests/support/sdk_test.h"

namespace sdk {
namespace {

using testing::ElementsAre;

class SdkAnalyticsTest : public SdkTest {
 protected:
  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const standins::AnalyticsEvent& event : services.analytics->events.Entries()) names.push_back(event.name);
    return names;
  }
};

// The generic event sent too early is lost, but the ad impression is kept until the wrapper is
// ready. A count of 20 adds its own milestone event. 25 is no milestone for the total, yet it is
// one for the first 24 hours. The currency goes out as USD although EUR was given.
TEST_F(SdkAnalyticsTest, EarlyEventsWaitForTheWrapperAndMilestonesFollowTheCount) {
  FirebaseWrapper::TrackGenericEvent("too_early");
  FirebaseWrapper::TrackAdImpressionEvent("House", "video", "20", ImpressionData{.currency = "EUR"});
  StartSdk();
  ASSERT_TRUE(RunUntil(FirebaseWrapper::is_initialized));
  FirebaseWrapper::TrackAdImpressionMilestoneEvents("25");
  FirebaseWrapper::TrackAdFirst24hImpressions(1, "2");
  FirebaseWrapper::TrackAdFirst24hImpressions(0, "25");
  EXPECT_THAT(EventNames(), ElementsAre("ad_finished", "ad_finished_20", "ad_finished_24h_25"));
  EXPECT_THAT(services.analytics->events.Entries()[0].parameters,
              testing::Contains(AnalyticsParameter{"currency", "USD"}));
}

TEST_F(SdkAnalyticsTest, CollectionFollowsTheCountryList) {
  FirebaseWrapper::TrackAdImpressionDay("0");
  StartSdkWithConfig("{}");
  ASSERT_TRUE(RunUntil(FirebaseWrapper::is_initialized));
  EXPECT_THAT(EventNames(), testing::IsEmpty());

  // The list is in lower case and "DE" must still match it.
  for (const auto& [country, isAllowed] : {std::pair("DE", false), {"fr", true}}) {
    AppConfig::InitData(
        fmt::format(R"({{"info": {{"country": "{}"}}, "settings": {{"ga_disabled_countries": "us;de"}}}})", country));
    EXPECT_EQ(GoogleAnalytics::CanSendEvent(), isAllowed) << country;
  }
}

// 7800 seconds are 130 minutes, so the marks at 60 and 120 are both due, and they go out in
// separate steps.
TEST_F(SdkAnalyticsTest, PlayTimeMarksAreReportedOnceEachAndTotalsDoNotDouble) {
  SavedData::Init();
  ASSERT_TRUE(SavedData::Save({{"player_id", "p"},
                               {"session_num", "1"},
                               {"total_play_time", "7800"},
                               {"first_launch_timestamp", "1"},
                               {"first_launch_version_code", "1"},
                               {"AdsPerMinute", "1|30|7|3|0"}}));
  // Loads the store again, so the start finds these values as a past session would have left them.
  SavedData::Init();
  StartSdk();
  AdServices::rewarded_videos_shown = 2;
  Step();
  EXPECT_THAT(EventNames(), ElementsAre("ads_in_60_mins"));
  Step(5);
  EXPECT_THAT(EventNames(), ElementsAre("ads_in_60_mins", "ads_in_120_mins"));
  // 3 rewarded ads from the save and 2 from this session.
  EXPECT_EQ(services.analytics->events.Entries()[0].parameters[0], (AnalyticsParameter{"rewardedWatched", 5}));

  AdServices::interstitials_shown = 1;
  // Going to the background and shutting down can both store the totals. The session's ads must be
  // added once: 7 + 1 = 8 and 3 + 2 = 5.
  engine::MainLoop::SetInBackground(true);
  engine::MainLoop::Shutdown();
  SavedData::Init();
  EXPECT_EQ(SavedData::GetString("AdsPerMinute"), "1|120|8|5|0");
}

struct FpsListener : IFPSTrackerListener {
  bool CanSendEvent() override { return true; }
  void Track(int _second, int _totalFps, int _minuteFps) override {
    reports.push_back(fmt::format("{} {} {}", _second, _totalFps, _minuteFps));
  }
  std::vector<std::string> reports;
};

TEST_F(SdkAnalyticsTest, TheFrameRateIsReportedEachMinute) {
  const auto listener = std::make_shared<FpsListener>();
  FPSTrackerController::SetFpsTracker(listener);
  // A second tracker must not take the reports away from the first.
  FPSTrackerController::SetFpsTracker(std::make_shared<FpsListener>());
  StartSdk();
  RunFor(60.1);
  // The extra advance makes each frame last twice as long, so 1800 frames fill a minute at 30 a
  // second. The total is then (3600 + 1800) / 120 = 45.
  for (int i = 0; i < 1800; ++i) {
    platform::Clock::Advance(FRAME_SECONDS);
    Step();
  }
  EXPECT_THAT(listener->reports, ElementsAre("60 60 60", "120 45 30"));
}

}  // namespace
}  // namespace sdk
