/*
 * Both ids are chosen by the same Config flag, so a simulated test id goes with the simulated
 * variant id and the SDK's with the SDK's.
 */
#include "game/framework/analytics/ab_tests.h"

#include "game/framework/diagnostics/config.h"
#include "sdk/core/config/ab_testing.h"

namespace Prototypes {

bool AbTestManager::IsTestWorking(int _testId) {
  return _testId == (Config::SIMULATE_AB_TEST ? Config::SIMULATED_AB_TEST_ID : sdk::ABTesting::test_id());
}

int AbTestManager::GetTestVariantId() {
  return Config::SIMULATE_AB_TEST ? Config::SIMULATED_AB_TEST_VARIANT_ID : sdk::ABTesting::variant_id();
}

}  // namespace Prototypes
