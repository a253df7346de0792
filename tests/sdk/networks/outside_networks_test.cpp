#include "sdk/core/runtime/plugin.h"
#include "sdk/core/runtime/sdk_debug.h"
#include "sdk/core/store/saved_data.h"
#include "standins/ads/kids_safe_stand_in.h"
#include "standins/ads/mediation_stand_in.h"
#include "standins/analytics/attribution_stand_in.h"
#include "tests/sdk/networks/networks_test.h"

namespace sdk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;
using testing::Pair;
using testing::SizeIs;

// An outside network may report an ad's load or end inside the call that loads or shows it, or on a later frame.
// Either way the load or the show must end alike.
class OutsideNetwork : public NetworksTest {
 protected:
  // The type of an ad, what the network reports when it is shown, and whether the show then rewards.
  template <class Event>
  using Outcomes = std::vector<std::tuple<std::string, std::vector<Event>, bool>>;
  // The type of an ad, what the network answers its load with, and whether the ad is then loaded.
  template <class Event>
  using LoadOutcomes = std::vector<std::tuple<std::string, Event, bool>>;

  // The types of a table, each once, in order.
  template <class Table>
  static Texts TypesOf(const Table& _outcomes) {
    Texts types;
    for (const auto& outcome : _outcomes) {
      if (std::ranges::count(types, std::get<0>(outcome)) == 0) types.push_back(std::get<0>(outcome));
    }
    return types;
  }

  // Offers an ad of each type of the table from that network and shows each, first with the prompt reporting inside
  // the call, then on a later frame.
  template <class Prompt>
  void ShowEachAtOnceAndLater(int _network, Prompt& _prompt, const Outcomes<typename Prompt::Reported>& _outcomes) {
    const Texts types = TypesOf(_outcomes);
    OfferOnly(_network, types);
    Start();
    for (const bool isAtOnce : {true, false}) {
      for (const auto& [type, events, isRewarded] : _outcomes) {
        const AdLocationKeyword place = type == types[0] ? PLACE : AdLocationKeyword(type);
        ASSERT_TRUE(RunUntil([&] { return AdServices::CanShowAd(place); }, 20)) << type;
        _prompt.answer = events;
        _prompt.isAtOnce = isAtOnce;
        answers.clear();
        ASSERT_TRUE(Show(place)) << type;
        // Well before the fail-safe, which would count the ad as watched.
        RunFor(1);
        EXPECT_THAT(answers, ElementsAre(isRewarded)) << type << " " << events.size() << " at once " << isAtOnce;
        EXPECT_EQ(Unit(type).ad_service->state, AdService::STATE_ENABLED);
      }
    }
  }

  // Offers an ad of each type of the table from that network and has each load again as it would once used, first
  // with the prompt answering inside the call, then on a later frame. A loaded ad stays loaded, and a failed one is
  // asked for again after the first back-off of 3 s, not after the load time-out of 10 s. Loads of the other types
  // meanwhile go unanswered.
  template <class Prompt>
  void LoadEachAtOnceAndLater(int _network, Prompt& _prompt, const LoadOutcomes<typename Prompt::Reported>& _outcomes) {
    OfferOnly(_network, TypesOf(_outcomes));
    Start();
    for (const bool isAtOnce : {true, false}) {
      for (const auto& [type, event, isLoaded] : _outcomes) {
        _prompt.answer = {type, event};
        _prompt.isAtOnce = isAtOnce;
        const auto asked = std::ranges::count(_prompt.loads, type);
        AdData& unit = Unit(type);
        // As a show leaves it: empty, and due at once.
        unit.SetLoaded();
        unit.SetEmpty();
        RunFor(3.5);
        const std::string row = fmt::format("{} {} at once {}", type, static_cast<int>(event), isAtOnce);
        EXPECT_EQ(std::ranges::count(_prompt.loads, type) - asked, isLoaded ? 1 : 2) << row;
        EXPECT_EQ(unit.state, isLoaded ? AdData::STATE_LOADED : AdData::STATE_EMPTY) << row;
      }
    }
  }
};

class Mediation : public OutsideNetwork {
 protected:
  standins::MediationStandIn& plugin = *services.mediation;
};

TEST_F(Mediation, AChildIsDeclaredToEveryNetworkBeforeTheStart) {
  Start();
  const auto& calls = plugin.calls.Entries();
  EXPECT_THAT(Texts(calls.begin(), std::ranges::find(calls, "Init")),
              ElementsAre("consent=false", "do_not_sell=true", "is_child_directed=true", "is_deviceid_optout=true",
                          "network_a_family_certified=true", "network_a_child_directed=true",
                          "network_a_under_age_of_consent=true", "network_a_max_content_rating=MAX_AD_CONTENT_RATING_G",
                          "network_b_coppa=true", "network_c_coppa=true", "network_d_age_restricted=true",
                          "network_e_mixed_audience=true"));
  EXPECT_THAT(plugin.segment.customs, ElementsAre(Pair("newUser", "1"), Pair("under3SessionsUser", "1")));
  EXPECT_EQ(plugin.appKey, "mediation-demo");
  EXPECT_EQ(CountDebugLogged("Ad Exchange Mediation: Initialized with app key: **********demo"), 1);
  EXPECT_EQ(CountDebugLogged("mediation-demo") + CountLogged("mediation-demo"), 0);
}

TEST_F(Mediation, AnAdultWhoConsentsSharesTheDeviceIdAndTestModeOpensTheSuite) {
  DeclareAdult(true);
  SavedData::SetInt(SDKDebug::TestModeKey(SDKDebug::ServiceName::IronSourceMediation), 1);
  Start();
  EXPECT_EQ(plugin.appKey, "mediation-demo-no-comp");
  EXPECT_THAT(plugin.calls.Entries(),
              IsSupersetOf({"consent=true", "do_not_sell=true", "is_child_directed=false", "is_deviceid_optout=false",
                            "network_b_coppa=false", "is_test_suite=enable", "LaunchTestSuite"}));
  EXPECT_THAT(plugin.calls.Entries(), Not(testing::Contains(HasSubstr("rating"))));
}

TEST_F(Mediation, AnAdultWhoRefusesIsOptedOut) {
  DeclareAdult(false);
  Start();
  EXPECT_THAT(plugin.calls.Entries(), IsSupersetOf({"consent=false", "is_deviceid_optout=true"}));
}

TEST_F(Mediation, WithoutKeysNeitherOutsideNetworkIsCalled) {
  appConfig.Set("ad_networks", Json::Parse(R"([{"ad_network_id": 7, "title": "A", "settings": {"enabled": true}},
                                               {"ad_network_id": 3, "title": "B", "settings": {"enabled": true}}])"));
  Start();
  AdServices::OnApllicationPause(true);
  EXPECT_FALSE(AdServices::CanShowAd(PLACE, true));
  EXPECT_THAT(plugin.calls.Entries(), SizeIs(0));
  EXPECT_THAT(services.kidsSafe->calls.Entries(), SizeIs(0));
}

TEST_F(Mediation, ARewardCountsUntilTheFifthUpdateAfterTheClose) {
  OfferOnly(AdService::SERVICE_IRONSOURCE, {"video"});
  Start();
  for (const int frames : {4, 5}) {
    plugin.rewardDelayFrames = frames;
    ASSERT_TRUE(Show());
    RunFor(7);
  }
  EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(Mediation, LateImpressionDataIsASecondShowAndDoesNotReachTheNextAd) {
  OfferOnly(AdService::SERVICE_IRONSOURCE, {"interstitial"});
  Start();
  plugin.impressionDelay = 3;
  ASSERT_TRUE(Show());
  Tap("CloseAd");
  RunFor(4);
  EXPECT_THAT(Parameters("ad_impression"),
              ElementsAre(Not(HasSubstr(R"("r":)")), HasSubstr(R"("r":"0.006","c":"USD")")));
  EXPECT_THAT(services.attribution->revenues.Entries(),
              ElementsAre(AdRevenue{"Ad Exchange", "USD", 0.006, "1", "Bidding", "auction-1", "network_a",
                                    "watch_ad_button", "interstitial"}));

  plugin.impressionDelay.reset();
  ASSERT_TRUE(Show());
  Tap("AdLink");
  Tap("CloseAd");
  Step(2);
  ASSERT_THAT(Tracked("click"), SizeIs(1));
  EXPECT_EQ(Tracked("click")[0].Parameter("ad_source"), "");
}

TEST_F(Mediation, ABannerNeedsPreferencesAndStaysHiddenUntilShown) {
  OfferOnly(AdService::SERVICE_IRONSOURCE, {"banner"});
  Start();
  EXPECT_EQ(plugin.calls.Count("Load banner"), 0);
  AdServices::SetAdLoadPreferences({AdPreferences::BannerSize::SMART, AdPreferences::BannerPosition::BOTTOM});
  ASSERT_TRUE(RunUntil([] { return AdServices::CanShowAd(PLACE); }));
  EXPECT_FALSE(engine::Object::Find("BannerAd"));

  ASSERT_TRUE(Show());
  EXPECT_EQ(Unit("banner").ad_service->state, AdService::STATE_ENABLED);
  EXPECT_THAT(BoxOf("BannerAd"), IsBox(0, 0, 1080, 160));
  Tap("BannerAd");
  AdServices::HideBannerAd();
  Step(2);
  EXPECT_FALSE(engine::Object::Find("BannerAd"));
  EXPECT_THAT(Tracked("click"), SizeIs(1));
}

// Reports a show as it is told, inside the call or on a later frame. Its ads stay available, so that every show of a
// table finds one.
class PromptMediation : public standins::MediationStandIn {
 public:
  using Reported = MediationEvent;
  std::vector<MediationEvent> answer;
  bool isAtOnce = true;

 private:
  void ShowInterstitial(const std::string& /*_placement*/) override { Report(); }
  void ShowRewardedVideo(const std::string& /*_placement*/) override { Report(); }
  void Report() {
    const auto report = [this, events = answer] {
      for (const MediationEvent event : events) OnAdEvent.Raise(event, {});
    };
    isAtOnce ? report() : Later(report);
  }
};

TEST_F(Mediation, AShowEndsAlikeWhetherItIsReportedInsideTheCallOrLater) {
  const auto prompt = std::make_shared<PromptMediation>();
  Plugin<MediationPlugin>::Install(prompt);
  using enum MediationEvent;
  ShowEachAtOnceAndLater(AdService::SERVICE_IRONSOURCE, *prompt,
                         {{"video", {RewardedOpened, RewardedGranted, RewardedClosed}, true},
                          {"video", {RewardedOpened, RewardedClosed}, false},
                          {"video", {RewardedShowFailed}, false},
                          {"interstitial", {InterstitialOpened, InterstitialShowSucceeded, InterstitialClosed}, true},
                          {"interstitial", {InterstitialShowFailed}, false}});
}

// Answers the loads of one type as it is told, inside the call or on a later frame, and leaves the others unanswered.
class PromptLoadingMediation : public standins::MediationStandIn {
 public:
  using Reported = MediationEvent;
  std::optional<std::pair<std::string, MediationEvent>> answer;
  bool isAtOnce = true;
  // The type of each load asked for.
  std::vector<std::string> loads;

 private:
  void LoadInterstitial() override { Answer("interstitial"); }
  void LoadRewardedVideo() override { Answer("video"); }
  void LoadBanner(BannerSize /*_size*/, BannerPosition /*_position*/) override { Answer("banner"); }
  void Answer(const std::string& _type) {
    loads.push_back(_type);
    if (!answer || answer->first != _type) return;
    const auto report = [this, event = answer->second] { OnAdEvent.Raise(event, {}); };
    isAtOnce ? report() : Later(report);
  }
};

TEST_F(Mediation, ALoadEndsAlikeWhetherItIsAnsweredInsideTheCallOrLater) {
  const auto prompt = std::make_shared<PromptLoadingMediation>();
  Plugin<MediationPlugin>::Install(prompt);
  AdServices::SetAdLoadPreferences({AdPreferences::BannerSize::SMALL, AdPreferences::BannerPosition::BOTTOM});
  using enum MediationEvent;
  LoadEachAtOnceAndLater(AdService::SERVICE_IRONSOURCE, *prompt,
                         {{"interstitial", InterstitialReady, true},
                          {"interstitial", InterstitialLoadFailed, false},
                          {"video", RewardedReady, true},
                          {"video", RewardedLoadFailed, false},
                          {"banner", BannerLoaded, true},
                          {"banner", BannerLoadFailed, false}});
}

class KidsSafe : public OutsideNetwork {
 protected:
  standins::KidsSafeStandIn& plugin = *services.kidsSafe;
};

TEST_F(KidsSafe, LoadsAnyPlacementOfItsListAndShowsTheFirstThatIsReady) {
  OfferOnly(AdService::SERVICE_SUPER_AWESOME, {"video"});
  DeclareAdult(true);
  Start();
  EXPECT_EQ(plugin.calls.Count("Load 102 video"), 1);

  AdService& service = *Unit("video").ad_service;
  Unit("video").key_no_comp = "7;x;303;202";
  for (int i = 0; i < 200; ++i) {
    Unit("video").SetEmpty();
    service.LoadAd(service.ads[0], {});
  }
  for (const int id : {7, 0, 303, 202}) EXPECT_GT(plugin.calls.Count(fmt::format("Load {} video", id)), 0) << id;
  Step();

  plugin.loaded.clear();
  EXPECT_FALSE(service.ShowAd(service.ads[0]));
  EXPECT_EQ(Unit("video").state, AdData::STATE_EMPTY);
  plugin.loaded = {{KidsSafeFormat::Video, 202}, {KidsSafeFormat::Video, 303}};
  EXPECT_TRUE(service.ShowAd(service.ads[0]));
  EXPECT_EQ(plugin.calls.Entries().back(), "Play 303 video");
}

TEST_F(KidsSafe, ItsWarningHoldsTheVideoAndAStrayCloseChangesNothing) {
  OfferOnly(AdService::SERVICE_SUPER_AWESOME, {"video"});
  Start();
  ASSERT_TRUE(Show());
  Tap("CloseAd");
  RunFor(2);
  Tap("KeepWatching");
  EXPECT_TRUE(IsShown("Reward in 5"));
  RunFor(7);
  EXPECT_THAT(answers, ElementsAre(true));

  plugin.Send(KidsSafeFormat::Video, 101, KidsSafeEvent::Closed);
  EXPECT_EQ(Unit("video").state, AdData::STATE_LOADED);
  EXPECT_THAT(Tracked("finished"), SizeIs(1));
}

// Reports a show as it is told, inside the call or on a later frame. Its placements keep their ads, so that every show
// of a table finds one.
class PromptKidsSafe : public standins::KidsSafeStandIn {
 public:
  using Reported = KidsSafeEvent;
  std::vector<KidsSafeEvent> answer;
  bool isAtOnce = true;

 private:
  void Play(Format _format, int _placementId) override {
    const auto report = [=, this, events = answer] {
      for (const KidsSafeEvent event : events) Send(_format, _placementId, event);
    };
    isAtOnce ? report() : Later(report);
  }
};

TEST_F(KidsSafe, AShowEndsAlikeWhetherItIsReportedInsideTheCallOrLater) {
  const auto prompt = std::make_shared<PromptKidsSafe>();
  Plugin<KidsSafePlugin>::Install(prompt);
  using enum KidsSafeEvent;
  ShowEachAtOnceAndLater(AdService::SERVICE_SUPER_AWESOME, *prompt,
                         {{"video", {Shown, Ended, Closed}, true},
                          {"video", {Shown, Closed}, false},
                          {"video", {FailedToShow}, false},
                          {"interstitial", {Shown, Closed}, true},
                          {"interstitial", {FailedToShow}, false}});
}

// Answers the loads of one type as it is told, inside the call or on a later frame, and leaves the others unanswered.
class PromptLoadingKidsSafe : public standins::KidsSafeStandIn {
 public:
  using Reported = KidsSafeEvent;
  std::optional<std::pair<std::string, KidsSafeEvent>> answer;
  bool isAtOnce = true;
  // The type of each load asked for.
  std::vector<std::string> loads;

 private:
  void Load(Format _format, int _placementId) override {
    const std::string type = _format == Format::Video ? "video" : "interstitial";
    loads.push_back(type);
    if (!answer || answer->first != type) return;
    const auto report = [=, this, event = answer->second] { Send(_format, _placementId, event); };
    isAtOnce ? report() : Later(report);
  }
};

TEST_F(KidsSafe, ALoadEndsAlikeWhetherItIsAnsweredInsideTheCallOrLater) {
  const auto prompt = std::make_shared<PromptLoadingKidsSafe>();
  Plugin<KidsSafePlugin>::Install(prompt);
  using enum KidsSafeEvent;
  LoadEachAtOnceAndLater(AdService::SERVICE_SUPER_AWESOME, *prompt,
                         {{"video", Loaded, true},
                          {"video", FailedToLoad, false},
                          {"interstitial", Loaded, true},
                          {"interstitial", Empty, false}});
}

TEST_F(KidsSafe, VideosCannotBeClosedUnlessConfiguredSo) {
  SetSetting("super_awesome_skipable_ads", false);
  OfferOnly(AdService::SERVICE_SUPER_AWESOME, {"video"});
  Start();
  ASSERT_TRUE(Show());
  EXPECT_FALSE(engine::Object::Find("CloseAd"));
}

TEST_F(KidsSafe, AnInterstitialReachesTelemetryWhenShownAndAttributionWhenTheNextLoads) {
  OfferOnly(AdService::SERVICE_SUPER_AWESOME, {"interstitial"});
  Start();
  ASSERT_TRUE(Show());
  EXPECT_THAT(Records("ad_impression"), SizeIs(1));
  EXPECT_THAT(services.attribution->revenues.Entries(), SizeIs(0));
  Tap("CloseAd");
  RunFor(0.2);
  EXPECT_THAT(Records("ad_impression"), SizeIs(1));
  EXPECT_THAT(services.attribution->revenues.Entries(), SizeIs(1));
}

}  // namespace
}  // namespace sdk
