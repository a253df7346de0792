/*
 * Runs the checks in a fixed order and turns their results into rows, the verdict first. A failed
 * check is noted and the remaining ones still run.
 */
#include "sdk/devtools/integration/integration_test.h"

#include <algorithm>

namespace sdk {

IntegrationTest::Results IntegrationTest::TestIntegration() {
  // Tests run again on later attempts, so ids from the previous one must go.
  network_ids.clear();
  if (class_not_found) return {{name, Result::Failed}, {"Could not find test class", Result::Failed}};

  Results rows{{name}};
  const auto report = [&](Result _result, const char* _success, const char* _failure) {
    if (_result == Result::Warning) return;
    rows.push_back({_result == Result::Failed ? _failure : _success, _result});
    if (_result == Result::Failed) rows.front().result = _result;
  };
  report(CheckIfPackagesWereAdded(), "Packages were added", "Packages were not added");
  report(CheckIfScriptingSymbolsWereAdded(), "Scripting symbols were added", "Scripting symbols were not added");
  const Result configs = CheckIfConfigsWereLoaded();
  report(configs, "Configs were loaded", "Configs were not loaded");
  // A warning added no row, and back() would then be the row of an earlier check.
  if (configs != Result::Warning && !network_ids.empty()) {
    rows.back().text += configs == Result::Failed ? "\nInfo:" : "\nNetwork Ids:";
    for (const std::string& id : network_ids) rows.back().text += '\n' + id;
  }
  report(CheckIfPackagesInitialised(), "Packages were initialised", "Packages were not initialised");
  return rows;
}

// Compares with the symbols that the test recorded during TestIntegration, so call it afterwards.
// A test with no needed symbols gives no rows.
IntegrationTest::Results IntegrationTest::GetScriptingSymbolsResults() const {
  Results rows;
  for (const std::string& symbol : needed_scripting_symbols) {
    rows.push_back({symbol, Require(std::ranges::count(scripting_define_symbols, symbol) > 0)});
  }
  return rows;
}

}  // namespace sdk
