/*
 * Runs callback timers that are borrowed from a pool. StartTimer arms one and lists it as active,
 * OnLateUpdate fires those that are due, and StopTimer and OnDestroy end theirs without a
 * callback. Each run ends in MakeTimerFree, which zeroes the run number so that old handles no
 * longer match.
 */
#include "game/framework/time/on_complete_timer.h"

#include "game/framework/pools/main_factory.h"
#include "platform/time/clock.h"

namespace Prototypes {

void OnCompleteTimer::ReturnToPool() { MainFactory::MakeClassProductFree(*this); }

void OnCompletePausableTimer::ReturnToPool() {
  // Otherwise the timer would still be with the pauser while it lies in the pool.
  TryRemoveFromPauser();
  MainFactory::MakeClassProductFree(*this);
}

TimerHandle OnCompleteTimerController::RunTimer(Duration _time, Callback<> _onComplete) {
  return StartTimer(MainFactory::GetClassProduct<OnCompleteTimer>(), _time, std::move(_onComplete));
}

TimerHandle OnCompleteTimerController::RunTimer(platform::DateTime _dateTime, Callback<> _onComplete) {
  return RunTimer((_dateTime - platform::Clock::LocalNow()).TotalSeconds(), std::move(_onComplete));
}

TimerHandle OnCompleteTimerController::RunPausableTimer(Duration _time, Callback<> _onComplete,
                                                        std::string _debugIdentifier) {
  auto& timer = MainFactory::GetClassProduct<OnCompletePausableTimer>();
  timer.TryAddToPauser();
  timer.SetDebugIdentifier(std::move(_debugIdentifier));
  return StartTimer(timer, _time, std::move(_onComplete));
}

void OnCompleteTimerController::StopTimer(TimerHandle _timer) {
  if (_timer.IsRunning()) Instance().MakeTimerFree(*_timer.timer);
}

TimerHandle OnCompleteTimerController::StartTimer(OnCompleteTimer& _timer, Duration _time, Callback<> _onComplete) {
  static std::uint64_t lastRunId = 0;
  _timer.timer.WaitFor(_time);
  // Tells a callback that has since lost its owner from one that was never given, whose timer runs
  // its full time.
  _timer.hadCallback = static_cast<bool>(_onComplete);
  _timer.OnComplete = std::move(_onComplete);
  _timer.StartFrame = Time::FrameNumber();
  // A handle to run 5 stays quiet when the pool hands the same timer out again as run 6.
  _timer.runId = ++lastRunId;
  activeTimers.push_back(&_timer);
  return TimerHandle(_timer);
}

void OnCompleteTimerController::MakeTimerFree(OnCompleteTimer& _timer) {
  std::erase(activeTimers, &_timer);
  _timer.runId = 0;
  _timer.OnComplete = nullptr;
  _timer.timer.Reset();
  _timer.ReturnToPool();
}

void OnCompleteTimerController::OnLateUpdate() {
  // Gathered first and fired afterwards, because a callback may start or stop timers and so change
  // activeTimers.
  for (OnCompleteTimer* timer : activeTimers) {
    const bool lostOwner = timer->hadCallback && !timer->OnComplete;
    if (lostOwner || timer->IsDue()) completedTimers.push_back(TimerHandle(*timer));
  }
  for (const TimerHandle& completed : completedTimers) {
    if (!completed.IsRunning()) continue;  // An earlier callback of this pass stopped it.
    // Copied because MakeTimerFree clears it. With the timer freed first, the callback already
    // finds its own run ended.
    const Callback<> onComplete = completed.timer->OnComplete;
    MakeTimerFree(*completed.timer);
    onComplete();
  }
  completedTimers.clear();
}

void OnCompleteTimerController::OnDestroy() {
  while (!activeTimers.empty()) MakeTimerFree(*activeTimers.back());
}

}  // namespace Prototypes
