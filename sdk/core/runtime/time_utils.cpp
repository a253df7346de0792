#include "sdk/core/runtime/time_utils.h"

#include <algorithm>
#include <limits>

#include "engine/core/time.h"
#include "sdk/core/config/app_config.h"

namespace sdk {
namespace {

float FrameTimeUpTo(float _cap) {
  return std::max(std::min(engine::Time::RealDelta(), _cap), std::numeric_limits<float>::denorm_min());
}

}  // namespace

float TimeUtils::capped_unscaled_delta_time() { return FrameTimeUpTo(engine::Time::MAX_DELTA); }
float TimeUtils::unscaled_delta_time() {
  return FrameTimeUpTo(AppConfig::SettingsOrDefaults().unscaled_delta_time_cap);
}

int TimeUtils::frames_per_second() {
  constexpr float SHORTEST_FRAME = 1e-9f;
  const float seconds = engine::Time::RealDelta();
  return seconds < SHORTEST_FRAME ? 0 : static_cast<int>(1 / seconds);
}

}  // namespace sdk
