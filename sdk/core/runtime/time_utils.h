#pragma once

namespace sdk {

// The real length of this frame in seconds, clamped so that a stall or a spell in the background does not count in
// full. Neither is ever 0.
class TimeUtils {
 public:
  // At most the engine's longest frame.
  static float capped_unscaled_delta_time();
  // At most what the configuration allows.
  static float unscaled_delta_time();
  // The whole frames that would fit into a second if all were as long as this one; 0 for a frame without a length.
  static int frames_per_second();
};

}  // namespace sdk
