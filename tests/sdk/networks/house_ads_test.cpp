#include "engine/runtime/main_loop.h"
#include "sdk/core/runtime/console_port.h"
#include "sdk/core/runtime/plugin.h"
#include "sdk/networks/house_ads/native_bridges.h"
#include "sdk/networks/house_ads/quor_ads.h"
#include "sdk/networks/house_ads/quor_ads_wrapper.h"
#include "standins/ads/house_ads_stand_in.h"
#include "tests/sdk/networks/networks_test.h"

namespace sdk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class HouseAds : public NetworksTest {
 protected:
  standins::HouseAdsStandIn& plugin = *services.houseAds;
};

TEST_F(HouseAds, SettingsComeBeforeTheStartAndEarlyRequestsWaitOrAreDropped) {
  SetSetting("quor_ads_campaigns_in_a_row_capping_enabled", false);
  SetSetting("quor_ads_capping_by_game_limit", 77);
  OfferOnly(AdService::SERVICE_QUORADS, {"panel"});
  // LoadSdk runs no frames of its own, unlike Start, so the requests below come before the
  // plug-in's "init". The extra child holds a second QuorAds, whose object must be gone later.
  LoadSdk("children: {Second: {QuorAds: {}}}");
  Texts filters = {"unanswered"};
  QuorAds::instance->LoadRewardedVideo();
  QuorAds::AddFilter("a");
  QuorAds::AddFilter("b");
  QuorAds::RemoveFilter("a");
  // The answer waits for the start: `filters` keeps its old text here and becomes "b" afterwards,
  // as "a" was added and removed again.
  QuorAds::GetFilters({this, [&](const Texts& _filters) { filters = _filters; }});
  EXPECT_THAT(filters, ElementsAre("unanswered"));

  RunFor(0.5);
  // A repeated Init must add nothing: the recorded calls still end with one "init" and the panel's
  // load.
  QuorAds::instance->Init();
  EXPECT_THAT(filters, ElementsAre("b"));
  EXPECT_FALSE(engine::Object::Find("Second"));
  const auto& calls = plugin.calls.Entries();
  // Stops the test here if the count differs, since the lines below index into the list. Of 38
  // entries, those from 35 on are the last three, so the early rewarded load did not follow
  // "init".
  ASSERT_THAT(calls, SizeIs(38));
  EXPECT_EQ(calls[21], "setCampaignInRowCappingState false");
  EXPECT_THAT(Texts(calls.begin() + 35, calls.end()), ElementsAre("setCappingPerGame 77", "init", "load panel"));
}

TEST_F(HouseAds, OnlyAnErrorOfTheFormatOnScreenEndsItsShow) {
  OfferOnly(AdService::SERVICE_QUORADS, {"video", "interstitial"});
  Start();
  const AdService& service = *Unit("video").ad_service;
  ASSERT_TRUE(Show());
  // The unit at PLACE is the video, so an interstitial's error must not touch the running show.
  plugin.Send(QuorAdsEvent::INTERSTITIAL_ERROR, "CONNECTION_ERROR");
  // Even the rewarded format's own error leaves the show running when its message contains
  // TIMEOUT_ERROR.
  plugin.Send(QuorAdsEvent::REWARDED_VIDEO_ERROR, "a TIMEOUT_ERROR again");
  EXPECT_EQ(service.state, AdService::STATE_SHOWING_AD);

  ASSERT_TRUE(RunUntil([] { return !engine::MainLoop::IsModal(); }));
  // Posted so that the error lands after the ad has closed but before its reward is answered. The
  // answer must still be true.
  engine::Application::Post(
      [&] { plugin.Send(QuorAdsEvent::REWARDED_VIDEO_ERROR, "between the close and the reward"); });
  RunFor(0.2);
  EXPECT_THAT(answers, ElementsAre(true));

  ASSERT_TRUE(Show());
  plugin.Send(QuorAdsEvent::INTERSTITIAL_VIDEO_ERROR, "DECODER_ERROR");
  EXPECT_EQ(service.state, AdService::STATE_ENABLED);
  // Errors are logged whether or not they end a show: two during the first show, one after its
  // close and one in the second make four.
  EXPECT_EQ(CountDebugLogged("ad error with message: "), 4);
}

TEST_F(HouseAds, TheVideoFormatsShareTheirAdsAndTheCacheServesWhenNoneLoads) {
  SetSetting("quor_ads_auto_cache_static_enabled", false);
  OfferOnly(AdService::SERVICE_QUORADS, {"video", "interstitial_video", "interstitial"});
  Start();
  EXPECT_TRUE(Unit("interstitial_video").is_ad_cached);
  EXPECT_FALSE(Unit("interstitial").is_ad_cached);

  // Set after Start, so the ads already loaded stay available and just the later loads fail.
  plugin.loadOutcome = standins::AdNetworkStandIn::LoadOutcome::NoFill;
  ASSERT_TRUE(Show());
  // Showing the rewarded video also used up the interstitial video's ad, while the plain
  // interstitial kept its own.
  EXPECT_EQ(Unit("interstitial_video").state, AdData::STATE_EMPTY);
  EXPECT_EQ(Unit("interstitial").state, AdData::STATE_LOADED);
  RunFor(7);
  // No new video could load since the first show, so this one has to come from the cache: one
  // "show video" and one "show cached video" in total.
  ASSERT_TRUE(Show());
  RunFor(7);
  EXPECT_THAT(answers, ElementsAre(true, true));
  EXPECT_EQ(plugin.calls.Count("show video"), 1);
  EXPECT_EQ(plugin.calls.Count("show cached video"), 1);
}

TEST_F(HouseAds, APanelLiesOverTheRunningGame) {
  OfferOnly(AdService::SERVICE_QUORADS, {"panel"});
  Start();
  AdServices::SetPanelAdOffset({-40, 25});
  // Show returns false although the panel does appear, as the recorded showPanel call proves. The
  // services stay enabled because a panel does not take over the game.
  EXPECT_FALSE(Show());
  EXPECT_EQ(AdServices::state(), AdServices::STATE_ENABLED);
  EXPECT_EQ(plugin.calls.Count("showPanel true -40 25"), 1);
  Tap("PanelAd");
  AdServices::HidePanelAd(false);
  // Gives the hidden panel's object frames in which to disappear before it is looked up.
  Step(2);
  EXPECT_FALSE(engine::Object::Find("PanelAd"));
  EXPECT_THAT(Tracked("show"), SizeIs(1));
  EXPECT_THAT(Tracked("click"), SizeIs(1));

  // The load record carries the fixed word "error" and not this message.
  plugin.Send(QuorAdsEvent::PANEL_ERROR, "unread");
  EXPECT_THAT(Parameters("ad_load").back(), HasSubstr(R"("e":"error")"));
}

TEST_F(HouseAds, WithoutTheComponentNothingShowsAndNothingHangs) {
  OfferOnly(AdService::SERVICE_QUORADS, {"video"});
  Start();
  QuorAds::instance->DestroyComponent();
  Step();
  AdService& service = *Unit("video").ad_service;
  // Asks the service directly, so that a missing component shows up as a false result and a logged
  // exception. The state must stay enabled, or later shows would be blocked.
  EXPECT_FALSE(service.ShowAd(service.ads[0]));
  EXPECT_EQ(service.state, AdService::STATE_ENABLED);
  EXPECT_FALSE(service.LoadAd(service.ads[0], {}));
  EXPECT_EQ(CountLogged("QuorAds ShowAd exception: ") + CountLogged("QuorAds LoadAd exception: "), 2);
}

TEST_F(HouseAds, ConversionModelsAndLogLinesComeThrough) {
  Texts models;
  // Added before Start, because the first model arrives while the SDK starts. The Send below
  // accounts for the second entry alone.
  QuorAdsWrapper::ConversionModelUpdatedEvent.Add(this, [&](const std::optional<ConversionModel>& _model) {
    models.push_back(_model ? _model->ToString() : "none");
  });
  Start();
  // An unfinished JSON text: the update is still raised, but without a model, which the handler
  // notes as "none".
  plugin.conversionModelJson = "[";
  plugin.Send(QuorAdsEvent::CONVERSION_MODEL_UPDATE);
  EXPECT_THAT(models, ElementsAre(HasSubstr("\n    \"levels\": [\n        {\n            \"keyword\": \"first_ad\",\n"),
                                  "none"));

  QuorAds::instance->Print("Tag", "line");
  Step();
  EXPECT_EQ(CountDebugLogged("QuorAds (native): Tag: line"), 1);
}

TEST_F(HouseAds, TheConsoleIsLookedForOnceASecond) {
  WriteContent(std::string(ConsolePort::PAGE_FOLDER) + QuorAdsWrapper::CONSOLE_PAGE, "rect: {}");
  Start();
  RunFor(2);
  Texts tabs;
  ConsolePort::AddTab = {this, [&](const std::string& _name, engine::Ref<engine::Object>) { tabs.push_back(_name); }};
  // Shorter than the one-second interval and placed between two checks, so no tab may appear yet.
  // A check on each frame would have found AddTab by now.
  RunFor(0.3);
  EXPECT_THAT(tabs, SizeIs(0));
  RunFor(3);
  // Three more seconds hold several intervals, yet there is one tab: the search ends once it has
  // succeeded.
  EXPECT_THAT(tabs, ElementsAre("QuorAds"));
}

// Notes each registration of a name on its way through the slots to the plug-in.
class NotingBridge : public QuorAdsAndroid {
 public:
  // Like the other overrides, notes the call first and then forwards it, so the registration still
  // reaches the plug-in.
  void SetStaticEvents(const std::string& _objectName, Methods _methods) override {
    Note("static", _objectName, _methods);
    QuorAdsAndroid::SetStaticEvents(_objectName, _methods);
  }
  void SetVideoInterstitialEvents(const std::string& _objectName, Methods _methods) override {
    Note("interstitial video", _objectName, _methods);
    QuorAdsAndroid::SetVideoInterstitialEvents(_objectName, _methods);
  }
  void SetVideoEvents(const std::string& _objectName, Methods _methods) override {
    Note("video", _objectName, _methods);
    QuorAdsAndroid::SetVideoEvents(_objectName, _methods);
  }
  void SetPlayableEvents(const std::string& _objectName, Methods _methods) override {
    Note("playable", _objectName, _methods);
    QuorAdsAndroid::SetPlayableEvents(_objectName, _methods);
  }
  void SetPanelEvents(const std::string& _objectName, Methods _methods) override {
    Note("panel", _objectName, _methods);
    QuorAdsAndroid::SetPanelEvents(_objectName, _methods);
  }
  using QuorAdsAndroid::SetConversionModelUpdated;
  using QuorAdsAndroid::SetProductionAppIdRequest;
  // The using lines above keep the base's overloads of this name reachable, which an override
  // would otherwise hide. The single name is passed to Note as a list of one.
  void SetProductionAppIdRequest(const std::string& _objectName, std::string_view _method) override {
    Note("app id", _objectName, {&_method, 1});
    QuorAdsAndroid::SetProductionAppIdRequest(_objectName, _method);
  }
  void SetConversionModelUpdated(const std::string& _objectName, std::string_view _method) override {
    Note("conversion model", _objectName, {&_method, 1});
    QuorAdsAndroid::SetConversionModelUpdated(_objectName, _method);
  }
  void SetLoggedMessageEvent(const std::string& _objectName, std::string_view _method) override {
    Note("logged message", _objectName, {&_method, 1});
    QuorAdsAndroid::SetLoggedMessageEvent(_objectName, _method);
  }

  std::vector<std::string> notes;

 private:
  // Writes slot, object, count and last name, as in "panel Ads: 5 OnPanelErrorCallback". The list
  // must not be empty, since back() needs an element.
  void Note(std::string_view _slot, const std::string& _objectName, Methods _methods) {
    notes.push_back(fmt::format("{} {}: {} {}", _slot, _objectName, _methods.size(), _methods.back()));
  }
};

TEST_F(HouseAds, TheAndroidBridgeRegistersTheNamesThroughItsOwnSlotsInOrder) {
  Start();
  NotingBridge bridge;
  bridge.InitNativeBridge("Ads");
  EXPECT_THAT(bridge.notes,
              ElementsAre("static Ads: 7 OnInterstitialCachedCallback",
                          "interstitial video Ads: 8 OnInterstitialVideoCachedCallback",
                          "video Ads: 8 OnRewardedVideoCachedCallback", "playable Ads: 8 OnPlayableCachedCallback",
                          "panel Ads: 5 OnPanelErrorCallback", "app id Ads: 1 RequestProductionAppId",
                          "conversion model Ads: 1 OnConversionModelUpdateCallback",
                          "logged message Ads: 1 OnLoggedNativeMessageCallback"));
  // From there they reach the plug-in, which now answers another object than the facade's.
  plugin.Send(QuorAdsEvent::LOGGED_MESSAGE, "lost");
  // Registering again under the facade's name replaces "Ads", so the next message finds its
  // receiver.
  bridge.InitNativeBridge(QuorAds::instance->GetName());
  plugin.Send(QuorAdsEvent::LOGGED_MESSAGE, "found");
  // Both messages are counted after this frame, so the zero for "lost" is not a matter of timing.
  Step();
  EXPECT_EQ(CountDebugLogged("QuorAds (native): lost"), 0);
  EXPECT_EQ(CountDebugLogged("QuorAds (native): found"), 1);
}

// Reports a rewarded video's show as it is told: inside the call that starts it, as a native engine may, or on a later
// frame, as the stand-in does.
class PromptHouseAds : public standins::HouseAdsStandIn {
 public:
  std::vector<QuorAdsEvent::eventId> answer;
  bool isAtOnce = true;

 private:
  void showRewardedVideo() override {
    // Copies the events, so a report that is still waiting keeps its own list when the test sets
    // the next one.
    const auto report = [this, events = answer] {
      for (const QuorAdsEvent::eventId event : events) Send(event, "DISPLAY_ERROR");
    };
    isAtOnce ? report() : Later(report);
  }
};

TEST_F(HouseAds, AShowEndsAlikeWhetherItIsReportedInsideTheCallOrLater) {
  const auto prompt = std::make_shared<PromptHouseAds>();
  // Installed before Start, so the SDK starts on this plug-in. From here on the test steers
  // `prompt`, not `plugin`.
  Plugin<HouseAdPlugin>::Install(prompt);
  OfferOnly(AdService::SERVICE_QUORADS, {"video"});
  Start();
  const AdService& service = *Unit("video").ad_service;
  using enum QuorAdsEvent::eventId;
  // Closing alone does not reward: the second row differs from the first just by the missing
  // REWARDED_VIDEO_COMPLETED.
  const std::pair<std::vector<QuorAdsEvent::eventId>, bool> outcomes[] = {
      {{REWARDED_VIDEO_OPENED, REWARDED_VIDEO_COMPLETED, REWARDED_VIDEO_CLOSED}, true},
      {{REWARDED_VIDEO_OPENED, REWARDED_VIDEO_CLOSED}, false},
      {{REWARDED_VIDEO_ERROR}, false}};
  for (const bool isAtOnce : {true, false}) {
    for (const auto& [events, isRewarded] : outcomes) {
      prompt->answer = events;
      prompt->isAtOnce = isAtOnce;
      // Leaves one show's result to check, so a show that answered twice would fail too.
      answers.clear();
      ASSERT_TRUE(Show());
      // Well before the fail-safe, which would count it as watched.
      Step(2);
      EXPECT_THAT(answers, ElementsAre(isRewarded)) << isAtOnce << " " << events.size();
      EXPECT_EQ(service.state, AdService::STATE_ENABLED);
      RunFor(7);  // For the next ad to load.
    }
  }
}

TEST(HouseAdBridges, DoNothingWithoutAnEngine) {
  QuorAdsAndroid unbound;
  QuorAdsDummy dummy;
  QuorAdsIOS other;
  // Registration is the one call here that throws without an engine. The calls in the loop fall
  // back to doing nothing or to empty results.
  EXPECT_THROW(unbound.InitNativeBridge("Quorvex"), std::runtime_error);
  for (InterfaceNativeBridge* bridge : std::array<InterfaceNativeBridge*, 3>{&unbound, &dummy, &other}) {
    bridge->Init();
    bridge->AddFilter("a");
    bridge->ShowRewardedVideo();
    EXPECT_THAT(bridge->GetFilters(), SizeIs(0));
    EXPECT_EQ(bridge->GetTargetAdCampaign(), "");
    EXPECT_FALSE(bridge->GetConversionModel());
  }
  // Kept out of the loop because the bridges differ: the unbound Android one answers true, the iOS
  // one throws.
  EXPECT_TRUE(unbound.GetIsCappingEnabled());
  EXPECT_THROW(other.GetIsCappingEnabled(), std::logic_error);
}

}  // namespace
}  // namespace sdk
