/*
 * Delays a callback by handing it to a routine that waits and then calls it.
 */
#include "game/framework/time/wait_and_do.h"

namespace Prototypes {
namespace {

// The parameters are taken by value because a coroutine keeps them in its own frame, where they
// outlive the call that started it.
Routine CallAfterSeconds(Duration _time, Callback<> _onComplete) {
  co_await Yielder::Wait(_time);
  _onComplete();
}

Routine CallAfterFrames(int _framesAmount, Callback<> _onComplete) {
  for (int i = 0; i < _framesAmount; ++i) co_await Yielder::EndOfFrame();
  _onComplete();
}

}  // namespace

RoutineHandle WaitAndDo::Wait(Duration _time, Callback<> _onComplete) {
  return StartRoutine(CallAfterSeconds(_time, std::move(_onComplete)));
}

RoutineHandle WaitAndDo::WaitFrames(int _framesAmount, Callback<> _onComplete) {
  return StartRoutine(CallAfterFrames(_framesAmount, std::move(_onComplete)));
}

}  // namespace Prototypes
