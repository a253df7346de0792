#pragma once

#include <functional>

#include "engine/core/callback.h"

namespace engine {

// The order of a frame. It measures frames on platform::Clock and never waits: pacing belongs to whoever calls Step,
// the window with real time or a test with virtual time.
class MainLoop {
 public:
  // One frame. `_draw` is called at the point where the frame is ready to be shown. Does nothing in the background.
  static void Step(const std::function<void()>& _draw = {});

  // For minimising and restoring. The hooks run only on a change.
  static void SetInBackground(bool _inBackground);

  // Stops the game's frames, as a full-screen ad of another program would. The interface still takes taps and is drawn,
  // and `_everyFrame` runs in place of all hooks, tweens and routines. It ends with EndModal or with its owner.
  static void BeginModal(Callback<> _everyFrame);
  static void EndModal();
  static bool IsModal();

  // Runs the quit hooks, then destroys everything.
  static void Shutdown();

 private:
  static void BeginFrame(double _realNow, double _sinceLastStep);
  static void RunPhysics();
};

}  // namespace engine
