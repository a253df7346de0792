/*
 * Limits the real frame time from above and keeps it above zero, as float seconds or as engine
 * durations, with the cap taken from the engine or from the configuration.
 */
#include "sdk/core/runtime/time_utils.h"

#include <algorithm>
#include <limits>

#include "engine/core/time.h"
#include "sdk/core/config/app_config.h"

namespace sdk {
namespace {

float FrameTimeUpTo(float _cap) {
  // The lower bound is applied last, so even a cap of 0 gives a positive result.
  return std::max(std::min(engine::Time::RealDelta(), _cap), std::numeric_limits<float>::denorm_min());
}

// Never 0 either: the shortest length is a microsecond.
engine::Duration FrameStepUpTo(engine::Duration _cap) {
  return std::max(std::min(engine::Time::RealStep(), _cap), engine::Duration::FromMicroseconds(1));
}

}  // namespace

float TimeUtils::capped_unscaled_delta_time() { return FrameTimeUpTo(engine::Time::MAX_DELTA); }
float TimeUtils::unscaled_delta_time() {
  return FrameTimeUpTo(AppConfig::SettingsOrDefaults().unscaled_delta_time_cap);
}

engine::Duration TimeUtils::capped_unscaled_step() { return FrameStepUpTo(engine::Time::MAX_DELTA); }
engine::Duration TimeUtils::unscaled_step() {
  return FrameStepUpTo(AppConfig::SettingsOrDefaults().unscaled_delta_time_cap);
}

// This takes the uncapped time, so a frame of half a second reads as 2.
int TimeUtils::frames_per_second() { return engine::Time::FramesPerSecond(engine::Time::RealDelta()); }

}  // namespace sdk
