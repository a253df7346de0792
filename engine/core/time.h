#pragma once

#include <cstdint>

#include "engine/core/duration.h"

namespace engine {

// The game clock, in seconds. It is constant within a frame, is never scaled, and stands still while frames do: in the
// background and behind a modal layer.
class Time {
 public:
  static constexpr float MAX_DELTA = 1.0f / 3;
  static constexpr float PHYSICS_STEP = 0.02f;

  // Lengths meet the clock in whole microseconds: see Duration.
  static Duration Now() { return now; }
  // How far Now moved in this frame. Unlike Delta these add up to Now exactly, so that a sum of them is a clock too.
  static Duration Step() { return step; }

  // The game time that this frame covers, at most MAX_DELTA. Inside a physics step it reads PHYSICS_STEP.
  static float Delta() { return delta; }

  // The real time since the frame before, without a limit: after an hour in the background it reads an hour.
  static float RealDelta() { return realDelta; }
  // The same as a Duration. These add up exactly to the real time that frames have seen.
  static Duration RealStep() { return realStep; }

  // Since the process started. Unlike the others it moves on within a frame.
  static double Real();
  static Duration RealNow() { return Real(); }

  // A frame rate as a person reads it: the frames of this length that fit into a second, to the nearest whole one, so
  // that a steady 60 reads 60 though 1 / 0.016666668f is 59.99…. 0 for a frame without a length.
  static int FramesPerSecond(double _frameSeconds);

  // 0 while the first scene loads.
  static std::int64_t FrameNumber() { return frameNumber; }

 private:
  friend class MainLoop;

  static inline double seconds = 0;  // The sum of the frames' times, which Now rounds.
  static inline Duration now;
  static inline Duration step;
  static inline float delta = 0;
  static inline float realDelta = 0;
  static inline Duration realStep;
  static inline std::int64_t frameNumber = 0;
};

}  // namespace engine
