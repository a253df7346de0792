#pragma once

#include "platform/time/date_time.h"

namespace Prototypes {

// The game's build switches. Only DEBUG changes while the game runs, from the developer console; tests may set any.
struct Config {
  static inline bool DEBUG = false;
  // Off, the event sounds of AudioManager are silent.
  static inline bool USE_WWISE = true;
  // Off, errors are silenced too.
  static inline bool SHOW_DEBUG_LOGS = true;
  static inline bool SHOW_ANALYTICS_LOGS = true;
  static inline bool USE_OLDER_AUDIENCE_ADS = true;
  static inline bool COLLECT_PRIVACY_SETTINGS = true;
  static inline bool PLAY_TUTORIALS = true;

  static inline bool SIMULATE_AB_TEST = false;
  static inline int SIMULATED_AB_TEST_ID = 2;
  static inline int SIMULATED_AB_TEST_VARIANT_ID = 1;
  static inline bool SIMULATE_NETWORK_ERROR = false;
  static inline bool SIMULATE_TIME = false;
  // Just before midnight, so that the change of day can be watched.
  static inline platform::DateTime SIMULATED_TIME{2020, 1, 1, 23, 59, 40};
};

}  // namespace Prototypes
