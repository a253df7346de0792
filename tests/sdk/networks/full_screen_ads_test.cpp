/*
 * Runs the same two tests over every listed full-screen format: one watches ads, the other lets
 * loading and showing fail. The fixture limits the ad system to the format under test, and Start
 * then brings it up. The closing helpers hide how formats differ in ending, so the tests can
 * compare answers, telemetry and revenue alike.
 */
#include "engine/audio/audio.h"
#include "engine/runtime/main_loop.h"
#include "standins/ads/house_ads_stand_in.h"
#include "standins/ads/kids_safe_stand_in.h"
#include "standins/ads/mediation_stand_in.h"
#include "standins/analytics/attribution_stand_in.h"
#include "tests/sdk/networks/networks_test.h"

namespace sdk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using Load = standins::AdNetworkStandIn::LoadOutcome;

struct Format {
  std::string name;
  int network;
  std::string type;
  bool isAdult;
  // The reasons that telemetry is given.
  std::string noFill;
  std::string failure;
};

// GoogleTest uses this text as the test's suffix, so names must consist of letters, digits or
// underscores and be unique.
void PrintTo(const Format& _format, std::ostream* _out) { *_out << _format.name; }

// Every full-screen format of every network, through the ad system, as a player meets it.
class FullScreenAds : public NetworksTest, public testing::WithParamInterface<Format> {
 protected:
  FullScreenAds() {
    // The offer and the age must be settled before a test calls Start.
    OfferOnly(format.network, {format.type});
    if (format.isAdult) DeclareAdult(true);
  }

  standins::AdNetworkStandIn& Network() const {
    if (format.network == AdService::SERVICE_QUORADS) return *services.houseAds;
    if (format.network == AdService::SERVICE_IRONSOURCE) return *services.mediation;
    // Any other network number ends up here, so a further network needs its own line above.
    return *services.kidsSafe;
  }

  void CloseEarly() {
    Tap("CloseAd");
    // Some formats ask before they let the viewer leave, while others close at once.
    if (IsShown("Close video")) Tap("LeaveAd");
    RunFor(0.2);
  }

  void WatchToTheEnd() {
    // A playable ad takes three taps before it can be closed. For other types the loop does not
    // run.
    for (int taps = 0; format.type == "playable" && taps < 3; ++taps) Tap("Balloon");
    if (format.type == "playable" || format.type == "interstitial") Tap("CloseAd");
    // Videos get no tap and must end by themselves within the time limit.
    ASSERT_TRUE(RunUntil([] { return !engine::MainLoop::IsModal(); }, 8));
    RunFor(0.2);
  }

  const Format& format = GetParam();
};

TEST_P(FullScreenAds, StopTheGameAndCompleteOnlyWhenWatched) {
  Start();
  ASSERT_TRUE(Show());
  // The frame number must not move during two seconds of advert and a click, which proves that the
  // game stands still.
  const auto frame = engine::Time::FrameNumber();
  RunFor(2);
  Tap("AdLink");
  EXPECT_EQ(engine::Time::FrameNumber(), frame);
  EXPECT_EQ(engine::Audio::GetMasterVolume(), 0);
  CloseEarly();
  EXPECT_EQ(engine::Audio::GetMasterVolume(), 1);

  ASSERT_TRUE(Show()) << "the used unit has loaded again";
  WatchToTheEnd();
  RunFor(2);
  // The first ad was closed early, which completes an interstitial but no other type. The second
  // was watched, so it always completes.
  EXPECT_THAT(answers, ElementsAre(format.type == "interstitial", true));
  EXPECT_THAT(Tracked("show"), SizeIs(2));
  EXPECT_THAT(Tracked("click"), SizeIs(1));
  // Closing early also counts as finished, hence two.
  EXPECT_THAT(Tracked("finished"), SizeIs(2));
  const auto earnsMoney = HasSubstr(R"("l":"watch_ad_button","r":"0.0)");
  EXPECT_THAT(Parameters("ad_impression"), ElementsAre(earnsMoney, earnsMoney));
  EXPECT_THAT(services.attribution->revenues.Entries(), SizeIs(2));
  // The game's standstill during an advert must not be recorded as a hang.
  EXPECT_THAT(Records("anr"), SizeIs(0));
}

TEST_P(FullScreenAds, RecoverFromNoFillAndErrors) {
  // The outcome changes between attempts: nothing to show at the start, then an error, then
  // success. Each must leave its own load record, in that order.
  Network().loadOutcome = Load::NoFill;
  Start();
  EXPECT_FALSE(AdServices::CanShowAd(PLACE, true));
  Network().loadOutcome = Load::Fails;
  RunFor(3);
  Network().loadOutcome = Load::Fills;
  ASSERT_TRUE(RunUntil([] { return AdServices::CanShowAd(PLACE, true); }, 20));
  EXPECT_THAT(Parameters("ad_load"),
              ElementsAre(HasSubstr(R"("s":"0","e":")" + format.noFill + R"(","a":"1")"),
                          HasSubstr(R"("s":"0","e":")" + format.failure), HasSubstr(R"("s":"1","a":"-1")")));

  Network().showsFail = true;
  // Show still reports that it began. The failure arrives through the answer, and the game must
  // not be left paused.
  ASSERT_TRUE(Show());
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_FALSE(engine::MainLoop::IsModal());
}

INSTANTIATE_TEST_SUITE_P(
    Networks, FullScreenAds,
    testing::Values(Format{"HouseStatic", 17, "interstitial", false, "nofill", "CONNECTION_ERROR"},
                    Format{"HouseVideo", 17, "interstitial_video", true, "nofill", "CONNECTION_ERROR"},
                    Format{"HouseRewarded", 17, "video", true, "nofill", "CONNECTION_ERROR"},
                    Format{"HousePlayable", 17, "playable", false, "nofill", "CONNECTION_ERROR"},
                    Format{"MediatedStatic", 7, "interstitial", true, "failedToLoad_code_204", "failedToLoad_code_503"},
                    Format{"MediatedRewarded", 7, "video", false, "failedToLoad_code_204", "failedToLoad_code_503"},
                    Format{"KidsStatic", 3, "interstitial", false, "nofill", "failedToLoad"},
                    Format{"KidsRewarded", 3, "video", true, "nofill", "failedToLoad"}),
    testing::PrintToStringParamName());

}  // namespace
}  // namespace sdk
