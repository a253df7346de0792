/*
 * Runs AdServices against two scripted networks, 17 and 7, on simulated time. Start builds a
 * config from Ad entries and boots the SDK with it; Request then asks for a rewarded ad and
 * collects the callback results in answers. The tests set how a network loads and shows, let time
 * pass, and check load times, answers, selection order, log lines and tracker requests. Scripted
 * behaviour that concerns the first load has to be set before Start.
 */
#include "sdk/core/ads/ad_services.h"

#include "engine/audio/audio.h"
#include "platform/text/strings.h"
#include "platform/time/clock.h"
#include "sdk/core/analytics/analytics_helper.h"
#include "sdk/core/config/sdk_settings.h"
#include "tests/support/scripted_ad_network.h"
#include "tests/support/sdk_test.h"

namespace sdk {
namespace {

using Load = ScriptedAdNetwork::Load;
using Show = ScriptedAdNetwork::Show;
using testing::DoubleNear;
using testing::ElementsAre;

const AdLocationKeyword& REWARDED = AdLocation::KEYWORD_WATCH_AD_BUTTON;

// One ad entry of the config. The space in the key is there to show up as %20 in the tracker
// request that the last test checks.
std::string Ad(int _network, int _fillRate = 0, int _priority = 0, std::string_view _type = "video") {
  return fmt::format(
      R"({{"enabled": true, "ad_network_id": {}, "fill_rate": {}, "priority": {}, "type": "{}", "key": "k 1", "ad_id": 5, "campaign_id": 9}})",
      _network, _fillRate, _priority, _type);
}

class AdServicesTest : public SdkTest {
 protected:
  // Network 17 allows two failed loads in a row, and network 7 any number.
  void Start(const std::vector<std::string>& _ads, std::string_view _settings = "",
             std::string_view _keyword = "watch_ad_button") {
    // The extra settings are pasted in ahead of the fixed ones, so a non-empty value must end with
    // a comma or the JSON breaks.
    StartSdkWithConfig(fmt::format(R"({{"info": {{"country": "CA"}}, "ads": [{{"keyword": "{}", "ad": [{}]}}],
        "settings": {{{} "ads_enabled": true, "rewarded_ads_enabled": true, "ad_tracker_enabled": true, "ad_tracker_link": "{}"}},
        "ad_networks": [{{"ad_network_id": 17, "title": "House&Co", "settings": {{"enabled": true, "max_rewarded_video_attempts": 2}}}},
                        {{"ad_network_id": 7, "title": "Other", "settings": {{"enabled": true, "allow_no_comp": true}}}}]}})",
                                   _keyword, platform::Join(_ads, ","), _settings, hosts.Url("/track")));
  }

  // The return value tells whether a show was started; the outcome arrives later in answers.
  bool Request() {
    return AdServices::ShowAd(REWARDED, {this, [this](bool _completed) { answers.push_back(_completed); }});
  }

  // Each call makes a new selection, so it moves the rotation on or draws again. Calling it twice
  // need not give the same order.
  static std::vector<int> Order() {
    std::vector<int> networks;
    for (const auto& placement : AdServices::SelectLocations("watch_ad_button"))
      networks.push_back(placement->ad->ad_network_id);
    return networks;
  }

  // Registered as members, so both networks exist before the test body calls Start.
  ScriptedAdNetwork& house = ScriptedAdNetwork::Register(17);
  ScriptedAdNetwork& other = ScriptedAdNetwork::Register(7);
  std::vector<bool> answers;
};

// Network 7 fails at once, and its waits double: 3, 6 and 12 seconds give loads at 0, 3, 9 and 21,
// with the next due at 45, past the end of the run. Network 17 stays silent, so its time-out comes
// before the wait, 10 + 3 = 13. Its two allowed attempts are then used up, and no third load
// follows.
TEST_F(AdServicesTest, FailedLoadsBackOffAndSilentOnesTimeOut) {
  house.load = Load::NeverAnswers;
  other.load = Load::Fails;
  Start({Ad(17), Ad(7)});
  RunFor(40);
  EXPECT_THAT(house.loadTimes, ElementsAre(DoubleNear(0, 0.2), DoubleNear(13, 0.2)));
  EXPECT_THAT(other.loadTimes,
              ElementsAre(DoubleNear(0, 0.2), DoubleNear(3, 0.2), DoubleNear(9, 0.2), DoubleNear(21, 0.2)));
  // A huge attempt count must stop at INT_MAX, where plain doubling would overflow.
  EXPECT_EQ(AdData::GetTimeoutLenght(5000), INT_MAX);
}

TEST_F(AdServicesTest, EachShowIsAnsweredOnceAndItsUnitReloadsAtOnce) {
  std::vector<int> states;
  Start({Ad(17)});
  AdServices::OnStateChange.Add(this, [&](int _state) { states.push_back(_state); });
  house.show = Show::StaysOpen;
  ASSERT_TRUE(Request());
  // Refused, because the first ad is still open.
  EXPECT_FALSE(Request());
  RunFor(1);
  EXPECT_EQ(engine::Audio::GetMasterVolume(), 0);
  house.Close(true);
  // Closing the ad does not call back at once; the answer comes in a later frame, so the tests
  // step before they look.
  EXPECT_THAT(answers, testing::IsEmpty());
  Step(3);
  EXPECT_THAT(states, ElementsAre(4, 3));
  EXPECT_EQ(engine::Audio::GetMasterVolume(), 1);

  // Skipped after exactly the reward time, skipped after longer, and never closed at all.
  for (const double seconds : {10.0, 10.5}) {
    ASSERT_TRUE(Request());
    // Moves the calendar without running frames, so no time-out fires while the ad's length
    // appears to grow.
    platform::Clock::ShiftCalendar(platform::TimeSpan::FromSeconds(seconds));
    house.AdCompleted(false);
    Step(3);
  }
  // Each new request right after the last answer needs a loaded ad, so these assertions also prove
  // the reload.
  ASSERT_TRUE(Request());
  RunFor(4.9);
  EXPECT_EQ(answers.size(), 3u);
  RunFor(70);
  // In order: closed as completed, skipped at exactly 10 seconds, skipped at 10.5, never closed. A
  // skip earns the reward only when the ad ran longer than the reward time, not when it ran just
  // as long.
  EXPECT_THAT(answers, ElementsAre(true, false, true, true));
}

TEST_F(AdServicesTest, AShowThatOutlastsTheWatchdogIsStillAnsweredOnce) {
  house.show = Show::StaysOpen;
  // Without the network's own fail-safe, only the watchdog in AdServices can end the wait.
  house.hasFailSafe = false;
  Start({Ad(17), Ad(7, 0, 1)});
  ASSERT_TRUE(Request());
  RunFor(61);
  // The service is usable again after a minute although the ad is still open, and the late close
  // must still give the one answer.
  EXPECT_EQ(AdServices::state(), AdServices::STATE_ENABLED);
  house.Close(true);
  Step(3);
  EXPECT_THAT(answers, ElementsAre(true));

  ASSERT_TRUE(Request());
  RunFor(61);
  // A new request starts while the old show was never closed. Three requests in the whole test
  // must give exactly three answers, so the late close can't count twice.
  ASSERT_TRUE(Request());
  Step(3);
  house.Close(true);
  Step(3);
  EXPECT_THAT(answers, ElementsAre(true, false, true));
}

// Network 17 throws while showing, and the request must still succeed through network 7. Network
// 99 is in neither the config's network list nor the registered ones, and must not get in the way.
TEST_F(AdServicesTest, FailingNetworksPassTheRequestOnDownToNoFill) {
  house.show = Show::Throws;
  Start({Ad(17), Ad(7, 0, 1), Ad(99)});
  EXPECT_TRUE(Request());
  Step(4);
  EXPECT_EQ(CountLogged("Failed to show ad from ad service ID: House&Co with error: scripted show failure"), 1);

  house.show = other.show = Show::Refuses;
  EXPECT_FALSE(Request());
  EXPECT_TRUE(AdServices::CanShowAd(REWARDED, false));
  EXPECT_FALSE(AdServices::CanShowAd(REWARDED, true));
  for (int i = 0; i < 3; ++i) {
    RunFor(4);
    EXPECT_FALSE(Request());
  }
  // Four requests were refused in all, yet only two lines are logged: the message is not written
  // for each refusal.
  EXPECT_EQ(CountLogged("No Fill for 'watch_ad_button' location"), 2);
  // A refused request gets no callback; its false return value is the whole answer.
  EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(AdServicesTest, TheRotationGoesFirstAndThenTheDrawFollowsFillRates) {
  Start({Ad(17, 10, 2), Ad(7, 30, 1)}, R"("ad_priorities": [{"type": "video", "ad_networks": [3, 17, 17, 17, 7]}],)");
  // Network 3 has no ad here, so the rotation passes over it and gives 17 three times, then 7. The
  // two ids add up to 24, so 24 - first is the other one; 28 is the no-fill placement at the end.
  for (const int first : {17, 17, 17, 7}) EXPECT_THAT(Order(), ElementsAre(first, 24 - first, 28));
  int wins = 0;
  // With 2000 draws the share strays by about 0.011, so the tolerance of 0.04 is more than three
  // times that.
  for (int i = 0; i < 2000; ++i) wins += Order().front() == 7;
  // 30 of 50: the no-fill placement takes part with the first entry's weight, and its win swaps the favourite away.
  EXPECT_NEAR(wins / 2000.0, 0.6, 0.04);
}

// Three delays overlap. At 4 seconds the first delay of 3 is over but the interval of 5 is not; at
// 5.1 both are. After the show, 1.9 is short of the next delay of 2, 4.9 is short of the interval,
// and 5.1 passes.
TEST_F(AdServicesTest, ForcedAdsWaitAtTheStartAndAfterEachShow) {
  Start({Ad(7, 0, 0, "interstitial")},
        R"("interstitial_ads_enabled": true, "first_ad_delay": 3, "next_ad_delay": 2, "forced_video_ad_interval": 5,)",
        "forced");
  const auto isAllowed = [] { return AdServices::CanShowAd(AdLocation::KEYWORD_BRANCH_END, true); };
  RunFor(4);
  EXPECT_TRUE(AdServices::CanShowForcedAd("start"));
  EXPECT_FALSE(isAllowed());
  RunFor(1.1);
  ASSERT_TRUE(AdServices::ShowAd(AdLocation::KEYWORD_BRANCH_END));
  RunFor(1.9);
  EXPECT_FALSE(AdServices::CanShowForcedAd("start"));
  RunFor(3);
  EXPECT_FALSE(isAllowed());
  RunFor(0.2);
  EXPECT_TRUE(isAllowed());

  // Only the bundle id changes, so the refusal can come from nothing else.
  SdkSettings::Current().bundleId = "games.fernwick.duvodoved.full";
  EXPECT_FALSE(isAllowed());
}

// The privacy answers are given before Start, because they decide which networks are set up. Only
// network 7 has allow_no_comp, so network 17 is missing from the log.
TEST_F(AdServicesTest, AdultsGetOnlyNetworksThatAllowThemAndARestartDuplicatesNothing) {
  AdServices::WaitForPrivacySettings(false);
  AdServices::SetAgeOverKidsProtectionLimit(true);
  AdServices::PrivacySettingsCollected();
  Start({Ad(17), Ad(7)});
  // Sends the service through its setup a second time. The counts below would double if services,
  // ads or loads were added again.
  AdServices::SetState(AdServices::STATE_LOADING_CONFIG);
  Step(3);
  EXPECT_EQ(AdServices::GetAdsLogForLocation("watch_ad_button"),
            "watch_ad_button: Other video (<b><color=green>+</color></b>)\nwatch_ad_button: NoFill video "
            "(<b><color=green>+</color></b>)\n");
  EXPECT_EQ(AdServices::ad_services.size(), 2u);
  EXPECT_EQ(other.ads.size(), 1u);
  EXPECT_EQ(other.loadTimes.size(), 1u);
}

// Notes what it hears as short strings. One object goes on both listener lists, so the order
// between the two kinds of event is kept too.
struct ImpressionListener : IOnTrackAdImpressionEvent, IOnTrackAdDayImpressionEvents {
  AnalyticsHelper::Trackers GetTracker() const override { return AnalyticsHelper::quortrace; }
  void TrackAdImpressionEvent(const std::string&, const std::string&, const std::string& _count,
                              const std::string& _keyword, const std::optional<ImpressionData>&) override {
    heard.push_back(_count + " at " + _keyword);
  }
  void TrackAdDayImpressionEvents(int _days, const std::string&, const std::string&, const std::string&) override {
    heard.push_back(fmt::format("day {}", _days));
  }
  std::vector<std::string> heard;
};

TEST_F(AdServicesTest, ShowsReachTheTrackerAndTheListeners) {
  const auto listener = std::make_shared<ImpressionListener>();
  AnalyticsHelper::onTrackAdImpressionEvents.push_back(listener);
  AnalyticsHelper::onTrackAdDayImpressionEvents.push_back(listener);
  Start(
      {Ad(17)},
      R"("ad_rates_by_ad_network": [{"ad_service_id": 17, "rates_by_country": [{"country": "ALL", "static": 1}, {"country": "us;ca", "static": 2}]}],)");
  const auto placement = AdServices::ad_locations.front();
  // 25 hours puts the impression past the first full day, which is reported as day 1.
  platform::Clock::ShiftCalendar(platform::TimeSpan::FromHours(25));

  // A request is not sent to the tracker; only the show that follows arrives there.
  house.TrackEvent("request", placement, "video");
  house.TrackEvent("show", placement, "video", ImpressionData{.ad_source = "Ad Network/1"});
  Step();
  ASSERT_EQ(hosts.Received("/track").size(), 1u);
  EXPECT_EQ(hosts.Received("/track")[0].target,
            "/track?action=show&ad_network=House%26Co&ad_network_id=17&ad_type=video&ad_count=1&ad_source=Ad%20Network%"
            "2F1&ad_id=5"
            "&ad_key=k%201&ad_location=watch_ad_button&ad_campaign_id=9&platform=android&bundle_id=games.fernwick."
            "duvodoved&app_version=1.2.3");

  // Neither call may reach the listener: the first has another ad type, and the second names
  // trackers that do not include the listener's own.
  house.TrackEvent("show", placement, "panel");
  AnalyticsHelper::TrackAdImpressions("", "show", placement.get(), "video", {},
                                      AnalyticsHelper::firebase | AnalyticsHelper::singular);
  EXPECT_THAT(listener->heard, ElementsAre("1 at watch_ad_button", "day 1"));
  // The player's country, CA, matches the "us;ca" entry whatever the case, giving 2. Germany has
  // no entry and falls back to "ALL", giving 1.
  EXPECT_EQ(house.TryGetImpressionRate("static"), 2);
  EXPECT_EQ(AdServices::GetAdImpressionRate("de", 17).value().static_, 1);
}

}  // namespace
}  // namespace sdk
