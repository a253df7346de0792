#pragma once

#include <cstdint>

namespace engine {

// The game clock, in seconds. It is constant within a frame, is never scaled, and stands still while frames do: in the
// background and behind a modal layer.
class Time {
 public:
  static constexpr float MAX_DELTA = 1.0f / 3;
  static constexpr float PHYSICS_STEP = 0.02f;

  static double Now() { return now; }

  // The game time that this frame covers, at most MAX_DELTA. Inside a physics step it reads PHYSICS_STEP.
  static float Delta() { return delta; }

  // The real time since the frame before, without a limit: after an hour in the background it reads an hour.
  static float RealDelta() { return realDelta; }

  // Since the process started. Unlike the others it moves on within a frame.
  static double Real();

  // 0 while the first scene loads.
  static std::int64_t FrameNumber() { return frameNumber; }

 private:
  friend class MainLoop;

  static inline double now = 0;
  static inline float delta = 0;
  static inline float realDelta = 0;
  static inline std::int64_t frameNumber = 0;
};

}  // namespace engine
