/*
 * Plays through the SDK's screens as a player would: it loads a scene, taps objects or words, and
 * checks the visible labels and the calls that reached the browser, the ad network or the
 * telemetry. The fixture's helpers run frames themselves, so looking for a text also moves the
 * game on. Scenes are small YAML texts laid over a shared one, and a test that needs a different
 * host answer or ad network behaviour sets it before Open().
 */
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "platform/http/http.h"
#include "sdk/core/ads/ad_services.h"
#include "sdk/core/ads/in_game_ad_unit.h"
#include "sdk/core/analytics/scene_fps_tracker.h"
#include "sdk/core/browser/quor_in_app_browser.h"
#include "sdk/core/browser/ui_web_view.h"
#include "sdk/core/privacy/privacy_policy_controller.h"
#include "sdk/core/runtime/sdk_debug.h"
#include "sdk/core/ui/gui_utils.h"
#include "sdk/core/ui/scene_components.h"
#include "standins/browser/browser_stand_in.h"
#include "standins/browser/text_page.h"
#include "tests/support/mock_telemetry.h"
#include "tests/support/scripted_ad_network.h"
#include "tests/support/sdk_test.h"

namespace sdk {
namespace {

using engine::ScreenQueries;
using testing::ElementsAre;

class SdkScreensTest : public SdkTest {
 protected:
  // The extra YAML goes below the line that names the base scene, so it can add objects or change
  // those of the base.
  void Open(std::string_view _moreYaml = {}) {
    LoadScene(fmt::format("extends: scenes/SdkPieces\n{}", _moreYaml));
    Step(5);
  }

  bool Sees(std::string_view _text) {
    // Gives a change three frames to show up. The text must match a whole label, not a part of it.
    Step(3);
    return std::ranges::count(TextsOf(ScreenQueries::GetVisibleLabels()), _text) > 0;
  }

  void TapText(std::string_view _text) {
    // Ends only this helper when the text is missing, so the search below does not dereference an
    // end iterator; the test itself goes on.
    ASSERT_TRUE(Sees(_text)) << _text;
    const std::vector<engine::ScreenItem> labels = ScreenQueries::GetVisibleLabels();
    Tap(std::ranges::find(labels, _text, &engine::ScreenItem::text)->box.Center());
  }

  // The sum that the gate asks for, and the answers on offer.
  std::pair<int, std::vector<int>> AskAtTheGate() {
    Tap("Adults");
    // The question is read only after the gate has had time to appear.
    RunFor(0.6);
    int first = 0;
    int second = 0;
    EXPECT_EQ(std::sscanf(Find<engine::Label>("Question").GetText().c_str(), "What is %d + %d = ?", &first, &second),
              2);
    std::vector<int> answers;
    for (const auto& label : FindObject("Answers").GetComponentsInChildren<engine::Label>())
      answers.push_back(std::stoi(label->GetText()));
    return {first + second, answers};
  }

  // Registered with the fixture, so the network is already there when a test body opens its scene.
  ScriptedAdNetwork& network = ScriptedAdNetwork::Register();
};

TEST_F(SdkScreensTest, ThePolicyOpensOnceAndKeepsThePlayerOnItsPage) {
  hosts.Answer("/privacy", {.body = "<h1>Policy &amp; terms</h1><a href='/time'>Elsewhere</a>"});
  Open();
  PrivacyPolicyController::Show();
  PrivacyPolicyController::Show();
  EXPECT_TRUE(Sees("Policy & terms"));
  // The link leads to another page of the host, and the browser must not follow it.
  TapText("Elsewhere");
  EXPECT_TRUE(Sees("Policy & terms"));
  // Two calls to Show() fetched the page once, as the second found it already open.
  EXPECT_EQ(hosts.Received("/privacy").size(), 1u);

  Tap("CloseBrowser");
  EXPECT_FALSE(Sees("Policy & terms"));
  PrivacyPolicyController::Show();
  EXPECT_TRUE(Sees("Policy & terms"));
}

TEST_F(SdkScreensTest, WithoutAConnectionThePolicyIsThePackagedPage) {
  // Nothing listens at this address, so the link fails even while the network counts as reachable.
  hosts.ServeConfig(R"({"settings": {"privacy_policy_link": "http://127.0.0.1:1/"}})");
  Open();
  for (const bool isReachable : {true, false}) {
    platform::Http::SetReachable(isReachable);
    PrivacyPolicyController::Show();
    EXPECT_TRUE(Sees("In short"));
    Tap("CloseBrowser");
    Step();
  }
  // The link is tried only in the reachable round, while the packaged page is opened in both.
  EXPECT_EQ(services.browser->calls.Count("openURL http://127.0.0.1:1/"), 1);
  EXPECT_EQ(services.browser->calls.Count("openURL file:///android_asset/PrivacyPolicy/PrivacyPolicyNoWifi.html"), 2);
}

TEST_F(SdkScreensTest, TheNoConnectionPopupTriesAgainAfterItsButtonsAnimation) {
  Open();
  Tap("Policy");
  Step(2);
  Tap("PrivacyPolicyPopupMain");
  Tap("PrivacyPolicyPopupBtnTryAgain");
  // The tap has registered, but the browser waits for the button's animation; half a second later
  // it is open and the popup is gone.
  EXPECT_FALSE(QuorInAppBrowser::Instance().IsInAppBrowserOpened());
  RunFor(0.5);
  EXPECT_TRUE(Sees("Terms and Privacy"));
  EXPECT_FALSE(engine::Object::Find("NoConnection"));

  // The controller stands alone here. It has to name each of the four objects it misses and carry
  // on.
  LoadScene("children: {Bare: {PrivacyPolicyPopupController: {}}}");
  Step();
  EXPECT_EQ(CountLogged("The privacy policy popup has no object named"), 4);
}

TEST_F(SdkScreensTest, AWebViewCoversItsRectangleAndHearsItsPage) {
  Open();
  std::vector<std::string> values;
  UIWebView& view = Find<UIWebView>("WebView");
  view.OnJsValueReceived = {this, [&](const std::string& _value) { values.push_back(_value); }};
  view.GetObject().SetActive(true);
  view.SetHtml("<a href=\"javascript:callback('hello')\">Say hello</a>");
  FindObject("SecondWebView").SetActive(true);
  // Only one web view can be open: the second switches itself off again, and the list of browser
  // calls below holds no trace of it.
  EXPECT_FALSE(FindObject("SecondWebView").IsActive());
  TapText("Say hello");
  view.GetUi().SetSize({800, 600});
  Step(2);
  view.GetObject().SetActive(false);
  EXPECT_FALSE(Sees("Say hello"));
  EXPECT_THAT(values, ElementsAre("hello"));
  EXPECT_THAT(services.browser->calls.Entries(),
              ElementsAre("showSubview 1260 60 50 130", "resizeSubview 1260 60 50 230", "hideSubview"));
}

TEST(TextPage, KeepsOnlyTheWordsOfAnyHtml) {
  using Block = standins::TextPage::Block;
  // Hard cases in one text: a "<" inside a script, a ">" inside a comment, an attribute without
  // quotes and a tag that never ends. &amp;lt; is decoded once, to &lt;, and not a second time to
  // "<".
  const auto page = standins::TextPage::FromHtml(
      "<script>a<b</script><!-- > --><P>One\n <b>bold</b> &amp;lt;<li>item<a href=next x>go</a><p cut");
  EXPECT_THAT(page.blocks, ElementsAre(Block{.text = "One bold &lt;"}, Block{.text = "• item"},
                                       Block{Block::Kind::Link, "go", "next"}));
}

TEST_F(SdkScreensTest, TheGateOffersFourSortedSumsAndLetsOnlyTheRightOneThrough) {
  Open();
  for (const bool answersRightly : {true, false, true}) {
    const auto [sum, answers] = AskAtTheGate();
    ASSERT_EQ(std::set(answers.begin(), answers.end()).size(), 4u);
    EXPECT_TRUE(std::ranges::is_sorted(answers));
    // The comparison serves as an index: 0 picks the first answer, and 1 the second if the first
    // happens to be right. The four answers differ, so the one picked is wrong for certain.
    TapText(std::to_string(answersRightly ? sum : answers[answers[0] == sum]));
    EXPECT_EQ(Sees("Welcome"), answersRightly);
    // A wrong answer closes the gate as well; the third round shows that it can be opened again.
    EXPECT_FALSE(Sees("For grown-ups"));
  }
}

TEST_F(SdkScreensTest, AGateWithTooFewSumsOffersThoseItHas) {
  // The upper bound is exclusive, so the numbers are 1 and 2 and the sums 1 + 1, 1 + 2 and 2 + 2.
  // Looking for a fourth distinct sum would never end.
  Open("children: {ParentalGate/Gate: {ParentalGate: {max: 3}}}");
  EXPECT_THAT(AskAtTheGate().second, ElementsAre(2, 3, 4));
}

TEST_F(SdkScreensTest, TestAdsRunTheWholeFlowWithoutANetwork) {
  // With a network that stays silent, an ad that is shown can only be a test ad.
  network.load = ScriptedAdNetwork::Load::NeverAnswers;
  Open();
  AdServices::SetupTestAds();
  RunFor(0.4);
  EXPECT_FALSE(AdServices::CanShowAd(AdLocation::KEYWORD_WATCH_AD_BUTTON, true));

  std::vector<bool> answers;
  for (const char* button : {"NotCompleted", "Completed"}) {
    // A test ad needs time to load, before the first show and again after each one; 0.4 seconds
    // were not enough above.
    RunFor(0.6);
    ASSERT_TRUE(AdServices::ShowAd(AdLocation::KEYWORD_WATCH_AD_BUTTON,
                                   {this, [&](bool _completed) { answers.push_back(_completed); }}));
    // The ad does not end by itself: after six seconds it still covers the screen until a button
    // is tapped.
    RunFor(6);
    EXPECT_TRUE(Sees("watch_ad_button"));
    EXPECT_TRUE(FindObject("AdOverlay").IsActive());
    Tap(button);
    EXPECT_FALSE(FindObject("AdOverlay").IsActive());
  }
  EXPECT_THAT(answers, ElementsAre(false, true));
  EXPECT_THAT(hosts.Received("/track"), testing::IsEmpty());

  ConsoleHooks::console_open = true;
  FindObject("PanelAd").SetActive(true);
  Step(2);
  EXPECT_THAT(BoxOf("Picture"), IsBox(937.5, 15, 127.5, 165));
  EXPECT_TRUE(FindObject("TestPanel").IsActive());
  FindObject("PanelAd").Destroy();
  Step(2);
  EXPECT_FALSE(FindObject("TestPanel").IsActive());
}

TEST_F(SdkScreensTest, APanelIsRequestedOnceWhenItIsReady) {
  Open("children: {PanelAd: {active: true}}");
  RunFor(1);
  // The panel stays active for a second of frames, and still only one request may reach the
  // network.
  EXPECT_EQ(network.shows, 1);
}

TEST_F(SdkScreensTest, AnInGameUnitReportsTapsWhileItHandlesThem) {
  Open();
  InGameAdUnit& unit = Find<InGameAdUnit>("Signboard");
  int taps = 0;
  unit.InteractEvent.Add(this, [&] { ++taps; });
  const engine::Vec2 onUnit(540, 288);
  Tap(onUnit);
  Tap(engine::Vec2(100, 288));
  unit.SetHandleClick(false);
  Tap(onUnit);
  // Three taps, one report: the second missed the unit, and the third came while it did not handle
  // clicks.
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(AdServices::GetInGameAdUnits().size(), 1u);

  // A service that begins to draw on an enabled unit takes it; one that comes to a switched-off unit does not.
  ScriptedAdNetwork& painter = ScriptedAdNetwork::Register();
  unit.SetShowing(painter);
  EXPECT_EQ(unit.CurrentState(), InGameAdUnit::State::ShowingAd);
  EXPECT_EQ(unit.ActiveService(), &painter);
  // The unit is taken already, so another request to show is refused.
  EXPECT_FALSE(unit.Show());
  // Switches the unit off, so the SetShowing() that follows changes neither its state nor its
  // service.
  unit.Reset();
  unit.SetShowing(painter);
  EXPECT_EQ(unit.CurrentState(), InGameAdUnit::State::Disabled);
  EXPECT_EQ(unit.ActiveService(), nullptr);

  unit.GetObject().SetActive(false);
  EXPECT_EQ(AdServices::GetInGameAdUnits().size(), 0u);
}

TEST_F(SdkScreensTest, ALocationsFrameRateIsShownToDevelopersAndReportedOnce) {
  const MockTelemetry::Installed telemetry;
  Open("children: {Meter: {active: true}}");
  const std::string scene = engine::Scenes::GetActiveName();
  // Without Times() exactly one call is required, over this measurement and the two started
  // further down.
  EXPECT_CALL(*telemetry, TrackLocationFPS(scene, 60));
  ConsoleHooks::console_open = true;
  // Long enough for the ten seconds of measuring and for what comes before them.
  RunFor(16);
  EXPECT_TRUE(Sees("'" + scene + "' average FPS: 60. Measure duration: 10s."));

  ConsoleHooks::console_open = false;
  for (int i = 0; i < 2; ++i) {
    SceneFPSTracker::Instance()->StartMeasuring(0);
    RunFor(11);
  }
  EXPECT_EQ(CountLogged("FPS already tracked in '" + scene + "'"), 1);
}

TEST_F(SdkScreensTest, AnEventTriggerAnswersEachSwitchOnAndOffInOrder) {
  LoadScene(R"(
children:
  Trigger: {active: false, EventTrigger: {EnabledEvent: {activate: [Lamp]}, DisabledEvent: {deactivate: [Lamp]}}}
  Lamp: {active: false}
  Bare: {active: false, EventTrigger: {}}
)");
  auto& trigger = Find<EventTrigger>("Trigger");
  std::string heard;
  // The handlers look at the lamp themselves. Hearing "on" proves that the actions set in the
  // scene ran before the listeners.
  trigger.EnabledEvent.listeners.Add(this, [&] { heard += FindObject("Lamp").IsActive() ? "on " : "? "; });
  trigger.DisabledEvent.listeners.Add(this, [&] { heard += FindObject("Lamp").IsActive() ? "? " : "off "; });

  FindObject("Trigger").SetActive(true);
  FindObject("Trigger").SetActive(false);
  FindObject("Trigger").SetActive(true);
  EXPECT_EQ(heard, "on off on ");
  trigger.DisabledEvent.listeners.Remove(this);  // the scene's end disables it after `heard` is gone
  // A trigger without any actions has to pass both switches without trouble.
  FindObject("Bare").SetActive(true);
  FindObject("Bare").SetActive(false);
}

TEST_F(SdkScreensTest, AnOutlinedLabelStandsInItsRectangleFromItsParentsCorner) {
  LoadScene(R"(
children:
  Screen:
    extends: templates/ui/canvas
    children:
      Overlay: {rect: {anchor: center, pivot: [0, 0], size: [400, 300]}}
)");
  Step();
  engine::Transform& overlay = FindObject("Overlay").GetTransform();
  engine::Label& label =
      GUIUtils::OutlinedLabel(overlay, {{10, 20}, {200, 40}}, "FPS 60", GUIStyles::label_bold_24, engine::Color::BLACK);
  Step();
  EXPECT_EQ(label.GetText(), "<b>FPS 60</b>");
  EXPECT_EQ(label.GetFontSize(), 24);
  const engine::Rect placed = UiOf(label).GetWorldRect();
  const engine::Rect parent = UiOf(overlay).GetWorldRect();
  // The overlay's corner is not at the screen's origin, as it hangs from the centre. Taking the
  // difference checks that the position counts from the parent.
  EXPECT_EQ(placed.min - parent.min, engine::Vec2(10, 20));
  EXPECT_EQ(placed.size, engine::Vec2(200, 40));
  // The label's own text holds the bold tags, but what is seen on screen comes without them.
  EXPECT_TRUE(Sees("FPS 60"));
}

}  // namespace
}  // namespace sdk
