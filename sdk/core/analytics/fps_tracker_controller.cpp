/*
 * Adds each frame's time to a running total and to a count for the current minute, and hands both
 * averages to the listener when the total reaches the next full minute.
 */
#include "sdk/core/analytics/fps_tracker_controller.h"

#include <utility>

#include "platform/text/numbers.h"
#include "sdk/core/runtime/time_utils.h"

namespace sdk {

// Needs a positive time; 3600 frames in 60 seconds give 60.
int FrameCount::AverageFps() const { return platform::RoundToInt(static_cast<double>(frames) / seconds.Seconds()); }

void FPSTrackerController::Init() {
  total = {};
  lastMinute = {};
}

void FPSTrackerController::Update() {
  const engine::Duration delta = TimeUtils::unscaled_step();
  total.Add(delta);
  lastMinute.Add(delta);
  if (total.seconds < engine::Duration((minutes_passed + 1) * SECONDS_IN_MINUTE)) return;

  ++minutes_passed;
  // Emptied even when no listener wants the report, so that the next minute starts fresh.
  const int minuteFps = std::exchange(lastMinute, {}).AverageFps();
  if (fps_tracker && fps_tracker->CanSendEvent())
    fps_tracker->Track(minutes_passed * SECONDS_IN_MINUTE, total.AverageFps(), minuteFps);
}

void FPSTrackerController::SetFpsTracker(std::shared_ptr<IFPSTrackerListener> _tracker) {
  if (!fps_tracker) fps_tracker = std::move(_tracker);
}

}  // namespace sdk
