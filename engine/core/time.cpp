/*
 * Reads the platform's real clock and turns a frame's length into a rate.
 */
#include "engine/core/time.h"

#include <cmath>

#include "platform/time/clock.h"

namespace engine {

double Time::Real() { return platform::Clock::RealSeconds(); }

int Time::FramesPerSecond(double _frameSeconds) {
  // Keeps the rate at or below 1e9, which fits an int.
  constexpr double SHORTEST_FRAME = 1e-9;
  return _frameSeconds < SHORTEST_FRAME ? 0 : static_cast<int>(std::lround(1 / _frameSeconds));
}

}  // namespace engine
