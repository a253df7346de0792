#pragma once

#include "engine/core/duration.h"

namespace sdk {

// The real length of this frame in seconds, clamped so that a stall or a spell in the background does not count in
// full. Neither is ever 0.
class TimeUtils {
 public:
  // At most the engine's longest frame.
  static float capped_unscaled_delta_time();
  // At most what the configuration allows.
  static float unscaled_delta_time();
  // The same two for timers, as lengths that add up without drift: see engine::Duration.
  static engine::Duration capped_unscaled_step();
  static engine::Duration unscaled_step();
  // The frames that would fit into a second if all were as long as this one, to the nearest whole one (so a steady 60
  // reads 60, though 1 / 0.016666668f is 59.99…); 0 for a frame without a length.
  static int frames_per_second();
};

}  // namespace sdk
