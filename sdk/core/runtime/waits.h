#pragma once

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/scene/routine.h"

// Two ways to wait for background work, a platform::Task or a platform::HttpCall, by looking at it once a frame.
namespace sdk {

// A stretch of real time from now, to be waited for like such work.
class RealTimeDelay {
 public:
  explicit RealTimeDelay(double _seconds) : end(engine::Time::Real() + _seconds) {}
  bool IsDone() const { return engine::Time::Real() >= end; }

 private:
  double end;
};

template <class Work>
engine::Routine UntilDone(Work _work) {
  while (!_work.IsDone()) co_await engine::Wait::NextFrame();
}

// For static services, which have no component to run a routine on. It never calls back inside the call.
template <class Work>
void WhenDone(Work _work, std::function<void()> _onDone) {
  engine::Application::Post([_work, _onDone] { _work.IsDone() ? _onDone() : WhenDone(_work, _onDone); });
}

}  // namespace sdk
