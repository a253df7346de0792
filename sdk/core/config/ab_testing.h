#pragma once

#include <string>

#include "engine/core/event.h"

namespace sdk {

// Puts a new install into at most one of the configuration's A/B tests, on its first launch only, and remembers the
// choice. What a test means is up to the game.
class ABTesting {
 public:
  enum State { STATE_DISABLED, STATE_INITIALIZING, STATE_ENABLED };

  static constexpr char KEY_AB_TEST_ID[] = "ab_test_id";
  static constexpr char KEY_AB_TEST_VARIANT_ID[] = "ab_test_variant_id";
  static constexpr char KEY_AB_TEST_VARIANT_PARAMETERS[] = "ab_test_variant_parameters";

  static void Init();
  // Does nothing unless a first launch is waiting for its configuration.
  static void AssignTest();
  // For the developer console. It is saved, and leaves the state alone.
  static void OverrideTest(int _testId, int _variantId, const std::string& _variantParameters);
  static void DisableTest() { SetState(STATE_DISABLED); }

  static State state() { return currentState; }
  // 0 is no test.
  static int test_id() { return testId; }
  static int variant_id() { return variantId; }
  static const std::string& variant_parameters() { return variantParameters; }

  static inline engine::Event<State> OnStateChanged;

 private:
  static void SetState(State _state);

  static inline State currentState = STATE_DISABLED;
  static inline int testId = 0;
  static inline int variantId = 0;
  static inline std::string variantParameters;
};

}  // namespace sdk
