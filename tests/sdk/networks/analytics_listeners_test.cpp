#include "sdk/core/store/saved_data.h"
#include "sdk/networks/analytics/engine_analytics_wrapper.h"
#include "sdk/networks/analytics/impression_listeners.h"
#include "sdk/networks/analytics/singular_wrapper.h"
#include "standins/analytics/analytics_stand_in.h"
#include "standins/analytics/attribution_stand_in.h"
#include "standins/analytics/engine_analytics_stand_in.h"
#include "tests/sdk/networks/networks_test.h"

namespace sdk {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class AnalyticsListeners : public NetworksTest {
 protected:
  // Reports one finished ad in both ways: as a general event to all trackers, and with the day to
  // the listeners for daily counts.
  static void TrackImpression(const std::string& _count, int _day, const std::optional<ImpressionData>& _data = {}) {
    AnalyticsHelper::TrackAdImpressionEvent("Net", "video", _count, "place", AnalyticsHelper::ALL_TRACKERS, _data);
    for (const auto& listener : AnalyticsHelper::onTrackAdDayImpressionEvents)
      listener->TrackAdDayImpressionEvents(_day, "Net", "video", _count);
  }

  standins::AttributionStandIn& attribution = *services.attribution;
};

TEST_F(AnalyticsListeners, AttributionStartsAsForAChildAndCountsMilestones) {
  // Stopping first makes the resume visible, and explains the first entry of the expected calls.
  // The limits for a child must all be set before Initialize.
  attribution.StopAllTracking();
  Start();
  EXPECT_THAT(attribution.calls.Entries(), ElementsAre("StopAllTracking", "ResumeAllTracking",
                                                       testing::MatchesRegex("SetGlobalProperty ram [1-9][0-9]* true"),
                                                       "LimitDataSharing true", "MarkUserUnder13", "Initialize 43200"));
  EXPECT_EQ(AttributionInstance::Get()->apiSecret, "attribution-demo-secret");
  // The first event is due within four seconds. The second comes between four and seven, which the
  // next wait covers.
  RunFor(4);
  EXPECT_THAT(attribution.events.Entries(), ElementsAre("app_open"));
  RunFor(3);
  EXPECT_THAT(attribution.events.Entries(), ElementsAre("app_open", "first_open"));

  // Count 10 on day 0 gives both the plain and the 24h milestone, but on day 1 only the plain one.
  // Count 12 gives none, and 15 has only a 24h milestone.
  const std::tuple<std::string, int, Texts> cases[] = {{"10", 0, {"ad_finished_10", "ad_finished_24h_10"}},
                                                       {"10", 1, {"ad_finished_10"}},
                                                       {"12", 0, {}},
                                                       {"15", 0, {"ad_finished_24h_15"}}};
  for (auto [count, day, expected] : cases) {
    attribution.events.Clear();
    TrackImpression(count, day);
    // The general event is sent before the milestones, so it belongs in front. The loop variables
    // are copies, so the table itself stays unchanged.
    expected.insert(expected.begin(), "ad_finished ad_network=Net ad_type=video finished_count=" + count);
    EXPECT_THAT(attribution.events.Entries(), testing::ElementsAreArray(expected));
  }
}

TEST_F(AnalyticsListeners, WithoutASecretAttributionStopsButStillGetsRevenue) {
  SetSetting("singular_api_secret", "");
  Start();
  RunFor(6);
  TrackImpression("10", 0, ImpressionData{.ad_platform = "P", .ad_format = "video", .currency = "eur", .value = 0.5});
  EXPECT_TRUE(attribution.IsAllTrackingStopped());
  // The impression shows up as revenue only, not as an event.
  EXPECT_THAT(attribution.events.Entries(), SizeIs(0));
  EXPECT_THAT(attribution.revenues.Entries(),
              ElementsAre(AdRevenue{.platform = "P", .currency = "eur", .revenue = 0.5, .adType = "video"}));

  // Analytics gets the currency in capitals, while attribution receives "eur" as given.
  const AnalyticsParameters revenue = {{"ad_platform", "P"},   {"ad_source", ""},   {"ad_unit_name", ""},
                                       {"ad_format", "video"}, {"currency", "EUR"}, {"value", 0.5}};
  EXPECT_EQ(services.analytics->events.Count({"ad_impression", revenue}), 1);
  for (const char* unknown : {"", "ABC"}) EXPECT_EQ(FirebaseAdTrackingListener::GetFirebaseCurrency(unknown), "USD");
}

TEST_F(AnalyticsListeners, AttributionDoesNotStartWithoutItsInstance) {
  // Takes the object out of the scene before the start. The wrapper must then log this once and
  // stay uninitialised.
  Start("children: {Quorvex: {AttributionInstance: remove}}");
  EXPECT_FALSE(SingularWrapper::is_initialized());
  EXPECT_EQ(CountLogged("instance is missing"), 1);
}

TEST_F(AnalyticsListeners, EngineEventsWaitUntilTheConsentsAreSettled) {
  // Only PIPL is answered, with a refusal. "won" is tracked before any step has run, so it has to
  // wait and follow the consent.
  services.engineAnalytics->requiredConsents = {"other", "PIPL"};
  EngineAnalyticsWrapper::instance().TrackCustomEvent("won", {{"stage", 3}});
  EngineAnalyticsWrapper::instance().TrackCustomEvent("");
  Step(3);
  EXPECT_THAT(services.engineAnalytics->calls.Entries(),
              ElementsAre("ProvideOptInConsent PIPL false", R"(SendCustomEvent won {"stage":3})"));
}

TEST_F(AnalyticsListeners, EngineEventsAreDroppedWhenThePlatformFailsToStart) {
  services.engineAnalytics->startFailure = "offline";
  // "early" is waiting when the start fails, and "late" comes after the failure. Neither may be
  // sent, and the failure is logged once, not per event.
  EngineAnalyticsWrapper::instance().TrackCustomEvent("early");
  Step(3);
  EngineAnalyticsWrapper::instance().TrackCustomEvent("late");
  EXPECT_THAT(services.engineAnalytics->calls.Entries(), SizeIs(0));
  EXPECT_EQ(CountDebugLogged("did not start: offline"), 1);
}

}  // namespace
}  // namespace sdk
