/*
 * Draws an A/B test by weighted chance and keeps it in the saved data. Init has to run first: on a
 * first launch it opens the wait that AssignTest ends, and on later launches it restores the saved
 * choice without a new draw. AssignTest reads the applied configuration, so the document must
 * already be in place.
 */
#include "sdk/core/config/ab_testing.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "platform/text/strings.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/store/saved_data.h"

namespace sdk {
namespace {

// Entries are compared whole: "DE;US" admits DE and US, and an empty list admits nobody.
bool RunsIn(const AppConfigABTest& _test, const std::string& _country) {
  return _test.enabled_countries == "ALL" ||
         std::ranges::count(platform::SplitNonEmpty(_test.enabled_countries, ";"), _country) > 0;
}

// Each test takes its share in list order; the players left over get none.
const AppConfigABTest* DrawTest() {
  constexpr int STEPS = 1 << 30;
  const double draw = engine::ServiceRandom::Range(0, STEPS) / static_cast<double>(STEPS);
  // Shares are fractions of 1. With 0.2 and 0.3, a draw of 0.35 passes the first and falls below
  // the sum of 0.5, so it takes the second; 0.6 gets no test. Tests barred by country add nothing
  // to the sum.
  double taken = 0;
  for (const std::optional<AppConfigABTest>& test : AppConfig::SettingsOrDefaults().ab_tests.tests) {
    if (!test || !RunsIn(*test, AppConfig::info().country)) continue;
    taken += test->percentage;
    if (draw < taken) return &*test;
  }
  return nullptr;
}

}  // namespace

void ABTesting::Init() {
  if (SavedData::first_run()) return SetState(STATE_INITIALIZING);
  testId = SavedData::GetInt(KEY_AB_TEST_ID);
  // Without a saved test the install stays out on later launches too.
  if (testId == 0) return SetState(STATE_DISABLED);
  variantId = SavedData::GetInt(KEY_AB_TEST_VARIANT_ID);
  variantParameters = SavedData::GetString(KEY_AB_TEST_VARIANT_PARAMETERS);
  SetState(STATE_ENABLED);
}

void ABTesting::AssignTest() {
  if (currentState != STATE_INITIALIZING) return;
  const AppConfigABTest* test = DrawTest();
  if (!test || !test->variants || test->variants->empty()) return SetState(STATE_DISABLED);

  const std::vector<AppConfigABTestVariant>& variants = *test->variants;
  const AppConfigABTestVariant& variant = variants[engine::ServiceRandom::Range(0, static_cast<int>(variants.size()))];
  // Everything is set and saved before the state changes, so listeners of STATE_ENABLED read the
  // new test.
  testId = test->test_id;
  variantId = variant.variant_id;
  variantParameters = variant.parameters;
  SavedData::SetInt(KEY_AB_TEST_ID, testId);
  SavedData::SetInt(KEY_AB_TEST_VARIANT_ID, variantId);
  SavedData::SetString(KEY_AB_TEST_VARIANT_PARAMETERS, variantParameters);
  SetState(STATE_ENABLED);
  engine::Log::Info(fmt::format("ABTesting selected test: {}, variant: {}", testId, variantId));
}

void ABTesting::OverrideTest(int _testId, int _variantId, const std::string& _variantParameters) {
  testId = _testId;
  variantId = _variantId;
  variantParameters = _variantParameters;
  SavedData::SetInt(KEY_AB_TEST_ID, testId);
  SavedData::SetInt(KEY_AB_TEST_VARIANT_ID, variantId);
  SavedData::SetString(KEY_AB_TEST_VARIANT_PARAMETERS, variantParameters);
}

void ABTesting::SetState(State _state) {
  if (std::exchange(currentState, _state) != _state) OnStateChanged.Raise(_state);
}

}  // namespace sdk
