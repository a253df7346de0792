#include "engine/content/content.h"
#include "engine/scene/ui_transform.h"
#include "sdk/devtools/integration/content_integration_test.h"
#include "sdk/devtools/performance/graph.h"
#include "sdk/devtools/performance/performance_monitor.h"
#include "tests/support/console_test.h"

namespace {

using engine::Object;
using ConsoleDiagnosticsTest = ConsoleTest;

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
  Object& panel = engine::Clone(engine::Content::LoadTemplate("templates/console/performance/pop_up"),
                                Object::Find("TapArea")->GetParent()->GetTransform());
  Tap("Expand");
  See("-30s");
  EXPECT_FLOAT_EQ(engine::UiOf(panel).GetSize().y, 370);
  const auto line = panel.GetComponentInChildren<sdk::performance::UILineRenderer>();
  for (const auto& [fps, height] : {std::pair{-1.0f, 0.0f}, {37.5f, 0.5f}, {500.0f, 1.0f}}) {
    EXPECT_FLOAT_EQ(line->RecalculateValue(fps), height);
  }
  Tap("Collapse");
  See("Expand");
  EXPECT_FLOAT_EQ(engine::UiOf(panel).GetSize().y, 130);
}

TEST_F(ConsoleDiagnosticsTest, TwoMonitorsMakeOneOverlay) {
  OpenConsole();
  for (int i = 0; i < 2; ++i) Object::Create("Holder").AddComponent<sdk::PerformanceMonitor>();
  See(" fps");
  Object::Find("PerformanceMonitorCanvas")->DestroyNow();
  EXPECT_FALSE(Object::Find("PerformanceMonitorCanvas"));
}

}  // namespace
