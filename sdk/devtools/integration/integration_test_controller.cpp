/*
 * Loads the tests once and then drives them by a countdown in OnUpdate. When it runs out,
 * RunAttempt runs every test, sends the rows to the console's tab and decides whether another
 * attempt follows. After a full pass the component goes idle.
 */
#include "sdk/devtools/integration/integration_test_controller.h"

#include <boost/core/demangle.hpp>

#include "engine/content/content_files.h"
#include "engine/core/log.h"
#include "platform/files/files.h"
#include "platform/json/records.h"
#include "sdk/core/runtime/time_utils.h"
#include "sdk/devtools/console/console.h"
#include "sdk/devtools/console/debug_console.h"
#include "sdk/devtools/integration/content_integration_test.h"

namespace sdk {
namespace {

using Result = IntegrationTest::Result;

// Null while there is no console. The tests run regardless, and their rows are then dropped.
engine::Ref<ContentIntegrationTest> FindTab() {
  if (!DebugConsole::instance()) return nullptr;
  return DebugConsole::instance()->console->content_integration_tests;
}

void Show(const IntegrationTest::Results& _rows) {
  if (const auto tab = FindTab()) tab->UpdateTestResult(_rows);
}

}  // namespace

std::vector<std::unique_ptr<IntegrationTest>> IntegrationTestController::GetTests(std::string_view _dataFile) {
  const auto file = engine::ContentFiles::Find(_dataFile);
  if (!file) {
    engine::Log::Info("No test integration data file found!");
    return {};
  }
  const auto root =
      std::make_shared<IntegrationTestDataRoot>(platform::FromJson<IntegrationTestDataRoot>(platform::ReadFile(*file)));
  auto tests = CreateBuiltInTests();
  for (const IntegrationTestData& entry : root->data) {
    if (!entry.enabled || entry.test_class.empty()) continue;
    auto test = TryCreateModuleTest(entry.test_class);
    if (!test) {
      // A plain test stands in for the unknown class, so the tab shows a failure under that name
      // instead of leaving the entry out.
      test = std::make_unique<IntegrationTest>(entry.test_class);
      test->class_not_found = true;
    }
    tests.push_back(std::move(test));
  }
  // All tests share one parsed file, and its shared pointer keeps it alive as long as any of them.
  for (const auto& test : tests) test->integration_data = root;
  return tests;
}

void IntegrationTestController::OnUpdate() {
  if (all_tests_passed) return;
  timer -= TimeUtils::capped_unscaled_step();
  if (timer < 0) {
    RunAttempt();
    // The waits are 5, 10, 20 and 40 seconds, which puts the attempts at about 5, 15, 35 and 75
    // seconds.
    timer = all_tests_passed ? ContentIntegrationTest::ALL_PASSED : next_timer;
    next_timer *= 2;
  }
  if (const auto tab = FindTab()) tab->UpdateTimer(static_cast<float>(timer.Seconds()));
}

void IntegrationTestController::RunAttempt() {
  all_tests_passed = true;
  IntegrationTest::Results symbols{{"Scripting Define Symbols"}};
  for (const auto& test : integration_tests) {
    IntegrationTest::Results rows;
    try {
      rows = test->TestIntegration();
      // Must follow TestIntegration, which may fill the symbol lists. A failed symbol marks its
      // own block but does not by itself cause another attempt.
      for (const IntegrationTestResult& symbol : test->GetScriptingSymbolsResults()) {
        symbols.push_back(symbol);
        if (symbol.result == Result::Failed) symbols.front().result = Result::Failed;
      }
    } catch (const std::exception& error) {
      // An exception counts as a failure of this test alone, and the loop goes on to the next one.
      rows = {{test->name.empty() ? "Failed test" : test->name, Result::Failed},
              {boost::core::demangle(typeid(error).name()) + ": " + error.what(), Result::Failed}};
    }
    if (rows.front().result == Result::Failed) all_tests_passed = false;
    Show(rows);
  }
  Show(symbols);
}

}  // namespace sdk
