#pragma once

#include <algorithm>
#include <limits>

#include "engine/core/time.h"

namespace Prototypes {

// The real length of the last frame, kept above zero so that it can be divided by.
class TimeUtils {
 public:
  static constexpr float DEFAULT_UNSCALED_DELTA_TIME_CAP = 5;

  static float GetCappedUnscaledDeltaTime() { return ClampedTo(engine::Time::MAX_DELTA); }
  static float GetUnscaledDeltaTime() { return ClampedTo(DEFAULT_UNSCALED_DELTA_TIME_CAP); }
  // The first as a length for timers, which adds up exactly: see engine::Duration. At least a microsecond.
  static engine::Duration GetCappedUnscaledStep() {
    return std::clamp(engine::Time::RealStep(), engine::Duration::FromMicroseconds(1),
                      engine::Duration(engine::Time::MAX_DELTA));
  }

 private:
  static float ClampedTo(float _max) {
    return std::clamp(engine::Time::RealDelta(), std::numeric_limits<float>::denorm_min(), _max);
  }
};

}  // namespace Prototypes
