#pragma once

#include <boost/describe.hpp>
#include <memory>
#include <string>
#include <vector>

namespace sdk {

// One row of a test's output. The first row of a list names the test and holds its verdict.
struct IntegrationTestResult {
  // From best to worst.
  enum class Result { Succeeded, Warning, Failed };

  std::string text;
  Result result = Result::Succeeded;
};

// A feature key, a test to create, or both.
struct IntegrationTestData {
  std::string argument;
  std::string test_class;
  bool enabled = false;
};
BOOST_DESCRIBE_STRUCT(IntegrationTestData, (), (argument, test_class, enabled))

// The whole data file: every module's entry, in the file's order.
struct IntegrationTestDataRoot {
  std::vector<IntegrationTestData> data;
};
BOOST_DESCRIBE_STRUCT(IntegrationTestDataRoot, (), (data))

// Tells whether a module is in the build, has its build symbols, found its configuration and started.
class IntegrationTest {
 public:
  using Result = IntegrationTestResult::Result;
  using Results = std::vector<IntegrationTestResult>;

  explicit IntegrationTest(std::string _name) : name(std::move(_name)) {}
  virtual ~IntegrationTest() = default;

  virtual Results TestIntegration();
  // One row for each needed symbol.
  Results GetScriptingSymbolsResults() const;

  std::string name;
  bool class_not_found = false;
  std::shared_ptr<const IntegrationTestDataRoot> integration_data;

 protected:
  static Result Require(bool _holds) { return _holds ? Result::Succeeded : Result::Failed; }

  // A warning from one of these adds no row and fails nothing.
  virtual Result CheckIfPackagesWereAdded() { return Result::Succeeded; }
  virtual Result CheckIfScriptingSymbolsWereAdded() { return Result::Succeeded; }
  virtual Result CheckIfConfigsWereLoaded() { return Result::Succeeded; }
  virtual Result CheckIfPackagesInitialised() { return Result::Succeeded; }

  std::vector<std::string> scripting_define_symbols;
  std::vector<std::string> needed_scripting_symbols;
  std::vector<std::string> network_ids;
};

// The tests of the publisher's rules, which every build runs.
std::vector<std::unique_ptr<IntegrationTest>> CreateBuiltInTests();
// By the class name that the data file uses. Null for an unknown one.
std::unique_ptr<IntegrationTest> TryCreateModuleTest(const std::string& _className);

}  // namespace sdk
