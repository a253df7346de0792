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

}  // namespace sdk
