#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/duration.h"

namespace sdk {

// Receives the frame-rate report of each played minute, when it wants one.
class IFPSTrackerListener {
 public:
  virtual ~IFPSTrackerListener() = default;
  virtual bool CanSendEvent() = 0;
  virtual void Track(int _second, int _totalFps, int _minuteFps) = 0;
};

// Counts frames over a stretch of time.
struct FrameCount {
  void Add(engine::Duration _frameTime) {
    ++frames;
    seconds += _frameTime;
  }
  // Rounded; halves go to the even neighbour.
  int AverageFps() const;

  int64_t frames = 0;
  engine::Duration seconds;
};

// The frame rate over windows of one length, read once a window is full. Time past a window's end carries into the
// next one, so at a steady rate every reading is that rate.
struct FrameRateWindow {
  // True when this frame filled a window, and `fps` is new.
  bool Add(engine::Duration _frameTime, engine::Duration _window) {
    current.Add(_frameTime);
    if (current.seconds < _window) return false;
    fps = static_cast<float>(static_cast<double>(current.frames) / current.seconds.Seconds());
    current = {.frames = 0, .seconds = current.seconds - _window};
    return true;
  }

  float fps = 0;
  FrameCount current;
};

// At each full minute of running time, reports the average frame rate since the start and that of the last minute.
class FPSTrackerController {
 public:
  static constexpr int SECONDS_IN_MINUTE = 60;

  static void Init();
  static void Update();
  // The first listener stays.
  static void SetFpsTracker(std::shared_ptr<IFPSTrackerListener> _tracker);

 private:
  static inline FrameCount total;
  static inline FrameCount lastMinute;
  static inline int minutes_passed = 0;
  static inline std::shared_ptr<IFPSTrackerListener> fps_tracker;
};

}  // namespace sdk
