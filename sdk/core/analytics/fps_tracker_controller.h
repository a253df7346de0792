#pragma once

#include <cstdint>
#include <memory>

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
  void Add(double _frameSeconds) {
    ++frames;
    seconds += _frameSeconds;
  }
  // Rounded; halves go to the even neighbour.
  int AverageFps() const;

  int64_t frames = 0;
  double seconds = 0;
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
