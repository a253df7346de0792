#pragma once

#include "game/framework/core/utility_base.h"

namespace Prototypes {

// The waits of the game's routines. They are plain values, so waiting allocates nothing.
struct Yielder {
  static engine::Wait Wait(Duration _seconds) { return engine::Wait::Seconds(_seconds); }
  static engine::Wait EndOfFrame() { return engine::Wait::EndOfFrame(); }
};

// Delayed calls. They count game time through the game's pause and through scene loads, and do not care whether the
// caller's object is active. Only the death of the callback's owner drops one.
class WaitAndDo : public UtilityBase<WaitAndDo> {
 public:
  // On a later frame, even for 0 seconds.
  RoutineHandle Wait(Duration _time, Callback<> _onComplete);
  // 1 is the end of this frame; 0 is now.
  RoutineHandle WaitFrames(int _framesAmount, Callback<> _onComplete);

  static void StopWaitCoroutine(RoutineHandle _coroutine) { _coroutine.Stop(); }
};

}  // namespace Prototypes
