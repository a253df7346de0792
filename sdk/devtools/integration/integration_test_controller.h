#pragma once

#include "engine/core/duration.h"
#include "engine/scene/component.h"
#include "sdk/devtools/integration/integration_test.h"

namespace sdk {

// Runs the integration tests soon after the start, and again at doubling intervals until all of them pass. The results
// go to the console's tab.
class IntegrationTestController : public engine::Component {
 public:
  static constexpr char DATA_FILE[] = "Quorvex/integration_tests.json";

  // The built-in tests and those that the data file names. Without the file, none at all.
  static std::vector<std::unique_ptr<IntegrationTest>> GetTests(std::string_view _dataFile = DATA_FILE);

 private:
  void OnCreate() override { integration_tests = GetTests(); }
  void OnUpdate() override;

  void RunAttempt();

  std::vector<std::unique_ptr<IntegrationTest>> integration_tests;
  // Seconds.
  engine::Duration timer = 5;
  float next_timer = 10;
  bool all_tests_passed = false;
  BOOST_DESCRIBE_CLASS(IntegrationTestController, (engine::Component), (), (), ())
};

}  // namespace sdk
