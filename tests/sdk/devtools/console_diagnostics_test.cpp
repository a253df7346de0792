/*
 * Drives the console's diagnostic views on a clock that the tests move by hand: the version and
 * integration test tabs, the performance pop-up with its readouts, swatches and graph, and the
 * separate frame rate overlay. The pop-up tests start the game, clone the template into the scene
 * and then read labels and colours by child path after each step. Since frames have known lengths,
 * rates, history and drag distances can be worked out exactly. One test needs no game and runs an
 * integration check on data it supplies itself.
 */
#include "app/services.h"
#include "engine/content/content.h"
#include "engine/runtime/main_loop.h"
#include "engine/scene/ui_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "platform/text/numbers.h"
#include "platform/time/clock.h"
#include "sdk/devtools/integration/content_integration_test.h"
#include "sdk/devtools/performance/graph.h"
#include "sdk/devtools/performance/performance_monitor.h"
#include "sdk/devtools/performance/performance_pop_up.h"
#include "standins/tools/tools_stand_in.h"
#include "tests/support/console_test.h"

namespace {

using engine::Color;
using engine::Object;

class ConsoleDiagnosticsTest : public ConsoleTest {
 protected:
  static Object& CreatePopUp() {
    // TapArea is looked up in the running scene, so Launch or OpenConsole has to come first.
    return engine::Clone(engine::Content::LoadTemplate("templates/console/performance/pop_up"),
                         Object::Find("TapArea")->GetParent()->GetTransform());
  }

  static Object& Child(const Object& _parent, std::string_view _path) {
    // The path has to exist below the parent, because the result of FindChild is dereferenced at
    // once.
    return _parent.GetTransform().FindChild(_path)->GetObject();
  }

  static std::string ReadoutOf(const Object& _panel, std::string_view _indicator) {
    return Child(_panel, std::string(_indicator) + "/Text").GetComponent<engine::Label>()->GetText();
  }

  static Color SwatchOf(const Object& _panel, std::string_view _indicator) {
    return Child(_panel, std::string(_indicator) + "/Swatch").GetComponent<engine::Image>()->GetColor();
  }
};

TEST_F(ConsoleDiagnosticsTest, ListsVersionsAndTheShippedTestResults) {
  OpenConsole();
  ShowTab("Versions");
  See("Quorvex Base: 2.0.146 May 15, 2024");
  See("Quorvex SuperAwesome: 2.0.6 May 02, 2024");
  ShowTab("Integration tests");
  See("Compliant test passed", 8);
  Tap("Attribution SDK");
  See("Package added to Fernwick game");
  See("****");
}

TEST(IntegrationChecks, AnAdapterWithoutItsBuildSymbolFailsTheMediationTest) {
  const auto test = sdk::TryCreateModuleTest("Quorvex.IronSourceTest");
  // Both adapters are enabled in this data, but only the symbol of the first is found and listed
  // in green. The red second one is enough to produce the failure text at index 2.
  test->integration_data = std::make_shared<sdk::IntegrationTestDataRoot>(sdk::IntegrationTestDataRoot{
      {{"ironsource_mediation_vungle", "", true}, {"ironsource_mediation_admob", "", true}}});
  test->TestIntegration();
  EXPECT_EQ(test->TestIntegration().at(2).text, "Scripting symbols were not added");
  EXPECT_EQ(sdk::ContentIntegrationTest::GetFullText(test->GetScriptingSymbolsResults()),
            "<color=#00FF00FF>GEN_IRONSOURCE_MEDIATION_VUNGLE</color>\n"
            "<color=#FF0000FF>GEN_IRONSOURCE_MEDIATION_ADMOB</color>\n");
}

TEST_F(ConsoleDiagnosticsTest, ThePerformancePopUpFoldsOutAndBack) {
  OpenConsole();
  Object& panel = CreatePopUp();
  Tap("Expand");
  See("-30s");
  EXPECT_FLOAT_EQ(engine::UiOf(panel).GetSize().y, 370);
  const auto line = panel.GetComponentInChildren<sdk::performance::UILineRenderer>();
  // A rate of 37.5 lands at half height, so on a linear scale from 0 the top stands for 75. Rates
  // beyond either end are held at 0 and 1 and cannot draw outside the graph.
  for (const auto& [fps, height] : {std::pair{-1.0f, 0.0f}, {37.5f, 0.5f}, {500.0f, 1.0f}}) {
    EXPECT_FLOAT_EQ(line->RecalculateValue(fps), height);
  }
  Tap("Collapse");
  See("Expand");
  EXPECT_FLOAT_EQ(engine::UiOf(panel).GetSize().y, 130);
}

// Digits are written in place: leading zeros blank, the last digits of a long number, and odd figures from the
// plug-in or the clock read as zero.
TEST_F(ConsoleDiagnosticsTest, TheReadoutsKeepTheirPlaces) {
  Launch();
  standins::ToolsStandIn& tools = *GetServices().tools;
  // The total has to be in place before the pop-up exists, because the readout takes it once and
  // keeps it.
  tools.totalMemory = 3000;
  Object& panel = CreatePopUp();
  // Percentages are cut, not rounded: 512 of 3000 is 17.07 and 45 of 3000 is 1.5. With 123456 MB
  // the five places keep 23456, and the share of 4115.2 % keeps only 15.2, since two places stand
  // before the point.
  for (const auto& [used, text] : {std::pair{512, "Memory:   512 MB /  3000 MB (17.0 %)"},
                                   {45, "Memory:    45 MB /  3000 MB ( 1.5 %)"},
                                   {123456, "Memory: 23456 MB /  3000 MB (15.2 %)"},
                                   {-1, "Memory:     0 MB /  3000 MB ( 0.0 %)"}}) {
    tools.usedMemory = used;
    Step();
    EXPECT_EQ(ReadoutOf(panel, "Memory"), text);
  }
  EXPECT_EQ(ReadoutOf(panel, "Frames"), "FPS:  60") << "a sixtieth of a second reads as people count it";
  // Unlike Step, this runs a frame without moving the clock, so the frame length that the rate is
  // computed from is zero.
  engine::MainLoop::Step();
  EXPECT_EQ(ReadoutOf(panel, "Frames"), "FPS:  00") << "a frame that took no time";

  tools.usedMemory = 512;
  tools.totalMemory = 3001;
  Step();
  EXPECT_EQ(ReadoutOf(panel, "Memory"), "Memory:   512 MB /  3000 MB (17.0 %)") << "the total is read once";
  // A total of zero or less leaves nothing to divide by, so the share reads 0.0 while the used
  // amount is still shown.
  for (const int total : {0, -1}) {
    tools.totalMemory = total;
    Object& another = CreatePopUp();
    Step();
    EXPECT_EQ(ReadoutOf(another, "Memory"), "Memory:   512 MB /     0 MB ( 0.0 %)");
  }
}

// The swatch shows the band of the worst value still in the history, and forgets it once that has scrolled out, also
// when several slots scroll at once.
TEST_F(ConsoleDiagnosticsTest, ASwatchForgetsTheWorstValueWithItsHistory) {
  OpenConsole();
  Object& panel = CreatePopUp();
  // With the pop-up disabled it feeds no measurements of its own to the indicators, and the
  // history holds just what this test sets.
  panel.GetComponent<sdk::PerformancePopUp>()->SetEnabled(false);
  Step();
  const Color RED = *Color::Parse("#ef5560"), GREEN = *Color::Parse("#5fd37f");
  // The two indicators judge in opposite directions: a low frame rate is bad, a high memory share
  // is bad. Each case therefore brings its own worst value for the red band and its own usual one
  // for the green.
  struct Case {
    const char* indicator;
    float worst;
    float usual;
  };
  for (const auto& [indicator, worst, usual] : {Case{"Frames", 10, 100}, Case{"Memory", 95, 30}}) {
    sdk::performance::Indicator& readout = *Child(panel, indicator).GetComponent<sdk::performance::Indicator>();
    RunFor(1);
    readout.SetValue("", worst);
    EXPECT_EQ(SwatchOf(panel, indicator), RED) << indicator;
    // That filled all slots but the oldest, and each of these moves them on by two.
    for (int i = 0; i < 59; ++i) {
      RunFor(1.25);
      readout.SetValue("", usual);
    }
    EXPECT_EQ(SwatchOf(panel, indicator), RED) << indicator << " still has the worst value in its oldest slot";
    // The 59 rounds moved the history by 118 slots and the worst value was still in it. This
    // sixtieth round moves it two further, which pushes that value out and lets the swatch turn
    // green.
    RunFor(1.25);
    readout.SetValue("", usual);
    EXPECT_EQ(SwatchOf(panel, indicator), GREEN) << indicator;
  }
}

// A graph with one slot, one time label and no bands draws and takes values without harm.
TEST_F(ConsoleDiagnosticsTest, AThinGraphStillWorks) {
  WriteContent("templates/console/performance/thin", R"(
extends: templates/console/performance/indicator
children:
  Graph/Bands: {BackgroundRenderer: {horizontalSection: [Oldest]}}
  Graph/Bands/Line: {UILineRenderer: {dataLength: 1}}
)");
  OpenConsole();
  Object& indicator = engine::Clone(engine::Content::LoadTemplate("templates/console/performance/thin"),
                                    Object::Find("TapArea")->GetParent()->GetTransform());
  Step();
  auto& readout = *indicator.GetComponent<sdk::performance::Indicator>();
  readout.Expand();
  for (const float value : {0.0f, 50.0f, -3.0f}) {
    RunFor(1);
    readout.SetValue("FPS:  50", value);
  }
  See("-60s");
  // Without bands there is no colour to pick for a value, so the swatch stays white even after the
  // last one, which lies below zero.
  EXPECT_EQ(Child(indicator, "Swatch").GetComponent<engine::Image>()->GetColor(), Color::WHITE);
  Shot("thin_graph.png");
}

TEST_F(ConsoleDiagnosticsTest, ThePanelFollowsTheFingerThatDragsIt) {
  OpenConsole();
  Object& panel = CreatePopUp();
  Step();
  const engine::Vec3 start = panel.GetTransform().GetPosition();
  const std::optional<engine::Vec2> grip = FindTapPoint("Frames");
  ASSERT_TRUE(grip);
  // The drag begins with the first move of the finger, and the panel follows it from there.
  Drag(*grip, *grip + engine::Vec2(-120, 300), 0.5);
  // Half a second is 30 frames. The first move only starts the drag, so the panel covers 29 of 30
  // parts of the way: -116 across and 290 up.
  const engine::Vec3 moved = panel.GetTransform().GetPosition() - start;
  EXPECT_NEAR(moved.x, -120 * 29.0 / 30, 0.01);
  EXPECT_NEAR(moved.y, 300 * 29.0 / 30, 0.01);
}

// It averages the frame rate over each second, and a tap in the top left corner folds its chart away and back.
TEST_F(ConsoleDiagnosticsTest, TheOverlayAveragesAndFoldsItsChart) {
  Launch();
  Object::Create("Holder").AddComponent<sdk::PerformanceMonitor>();
  // Two frames in 1/24 s, so 48 a second, though no single frame took 1/48 s.
  for (int i = 0; i < 72; ++i) {
    // The two frames alone would read as 30 and 120, and the mean of those is 75. Only frames
    // divided by elapsed time give 48. The 72 pairs last three seconds, enough for whole seconds
    // to be averaged.
    for (const double seconds : {1.0 / 30, 1.0 / 120}) {
      platform::Clock::Advance(seconds);
      engine::MainLoop::Step();
    }
  }
  const std::string rate =
      Child(*Object::Find("PerformanceMonitorCanvas"), "FrameRate").GetComponent<engine::Label>()->GetText();
  // The number ends at the first space of the label. Text that cannot be parsed counts as 0 and so
  // fails the comparison.
  EXPECT_NEAR(platform::ParseDouble(rate.substr(0, rate.find(' '))).value_or(0), 48, 1) << rate;
  const Object& chart = Child(*Object::Find("PerformanceMonitorCanvas"), "Mask");
  for (const bool isShown : {false, true}) {
    Tap(engine::Vec2(40, 1880));
    EXPECT_EQ(chart.IsActiveInHierarchy(), isShown);
  }
  // The height is that of the taps before, so only the x of 300 puts this one outside the corner.
  Tap(engine::Vec2(300, 1880));
  EXPECT_TRUE(chart.IsActiveInHierarchy()) << "outside the corner";
  Object::Find("PerformanceMonitorCanvas")->DestroyNow();
}

TEST_F(ConsoleDiagnosticsTest, TwoMonitorsMakeOneOverlay) {
  OpenConsole();
  for (int i = 0; i < 2; ++i) Object::Create("Holder").AddComponent<sdk::PerformanceMonitor>();
  See(" fps");
  // Removing a single canvas has to leave none to be found, which shows that the second monitor
  // did not add another.
  Object::Find("PerformanceMonitorCanvas")->DestroyNow();
  EXPECT_FALSE(Object::Find("PerformanceMonitorCanvas"));
}

}  // namespace
