#pragma once

#include <cstdint>
#include <vector>

#include "game/framework/core/utility_base.h"
#include "game/framework/time/timer.h"
#include "platform/time/date_time.h"

namespace Prototypes {

// A callback waiting for its time. These come from a pool and belong to the controller; callers get a TimerHandle.
class OnCompleteTimer {
 public:
  virtual ~OnCompleteTimer() = default;

 protected:
  virtual void ReturnToPool();

  // Armed with WaitFor, so it follows the pause only if it was added to the pauser.
  PausableTimer timer;

 private:
  friend class OnCompleteTimerController;
  friend class TimerHandle;

  bool IsDue() const { return timer.IsCompleted() && StartFrame != Time::FrameNumber(); }

  Callback<> OnComplete;
  std::int64_t StartFrame = 0;
  std::uint64_t runId = 0;  // 0 while it is not running.
  bool hadCallback = false;
};

// The kind that stands still during a pause.
class OnCompletePausableTimer : public OnCompleteTimer {
 public:
  void SetDebugIdentifier(std::string _debugIdentifier) { timer.SetDebugIdentifier(std::move(_debugIdentifier)); }
  void TryAddToPauser() { timer.TryAddToPauser(); }
  void TryRemoveFromPauser() { timer.TryRemoveFromPauser(); }

 private:
  void ReturnToPool() override;
};

// One run of a callback timer. It goes quiet when that run ends, even if the pool hands the timer out again, so a stale
// handle is harmless.
class TimerHandle {
 public:
  TimerHandle() = default;

  bool IsRunning() const { return timer && timer->runId == runId; }
  float GetTimeLeft() const { return static_cast<float>(GetRemainingTime().Seconds()); }
  Duration GetRemainingTime() const { return IsRunning() ? timer->timer.GetRemainingTime() : Duration(); }

 private:
  friend class OnCompleteTimerController;

  explicit TimerHandle(OnCompleteTimer& _timer) : timer(&_timer), runId(_timer.runId) {}

  OnCompleteTimer* timer = nullptr;  // Its pool lasts for the process.
  std::uint64_t runId = 0;
};

// Calls back after a while: in the late update, in order of starting, and never in the frame of the start. A timer is
// dropped with its callback's owner.
class OnCompleteTimerController : public UtilityBase<OnCompleteTimerController> {
 public:
  TimerHandle RunTimer(Duration _time, Callback<> _onComplete);
  // Until the device's local clock reads `_dateTime`.
  TimerHandle RunTimer(platform::DateTime _dateTime, Callback<> _onComplete);

  // Stands still during the pauses that begin after its start. One started during a pause counts through that pause,
  // which the menu relies on: it runs with the last run's pause still on.
  TimerHandle RunPausableTimer(Duration _time, Callback<> _onComplete, std::string _debugIdentifier = {});

  // Without the callback. Does nothing for a run that has ended, and never creates the controller.
  static void StopTimer(TimerHandle _timer);

 private:
  void OnLateUpdate() override;
  void OnDestroy() override;

  TimerHandle StartTimer(OnCompleteTimer& _timer, Duration _time, Callback<> _onComplete);
  void MakeTimerFree(OnCompleteTimer& _timer);

  std::vector<OnCompleteTimer*> activeTimers;
  std::vector<TimerHandle> completedTimers;  // Scratch for one firing pass.
};

}  // namespace Prototypes
