#pragma once

#include <memory>

namespace platform {

// Tells whether one piece of background work, a worker's job or a web request, has finished. Copies share their state,
// and dropping them all does not stop the work. A default Task is finished.
class Task {
 public:
  // For whoever does the work: it counts as in flight until Finish.
  static Task Begin();
  void Finish() const;

  // On the virtual clock, work is never seen finished at the instant it began, unless it was waited for. Otherwise the
  // speed of a thread would decide in which frame a result arrives.
  bool IsDone() const;
  void Wait() const;

  // Waits until no work is in flight, for at most `_maxSeconds` of the machine's own time. Calling it between frames
  // makes a run on the virtual clock repeatable. Work that outlasts the wait is not waited for again, so a server that
  // never answers costs one wait and not one in each frame. False when it gave up on something.
  static bool WaitForAll(double _maxSeconds);

 private:
  struct State;
  std::shared_ptr<State> state;
};

}  // namespace platform
