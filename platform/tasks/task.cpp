/*
 * Tracks work in two places: a state shared by the copies of a Task, and a set of the states in
 * flight. Finish updates both under one mutex and wakes those who wait for one task or for all.
 */
#include "platform/tasks/task.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>

#include "platform/time/clock.h"

namespace platform {
namespace {

// Defined at namespace scope so that they outlive the threads, which belong to statics made later.
std::mutex mutex;
std::condition_variable finishedSomething;
// Addresses serve as identities and are never followed.
std::set<const void*> inFlight;

}  // namespace

struct Task::State {
  const double beganAt = Clock::RealSeconds();
  // Atomic because IsDone reads it without the mutex.
  std::atomic<bool> isFinished = false;
  std::atomic<bool> wasWaitedFor = false;
};

Task Task::Begin() {
  Task task;
  task.state = std::make_shared<State>();
  const std::lock_guard lock(mutex);
  inFlight.insert(task.state.get());
  return task;
}

void Task::Finish() const {
  const std::lock_guard lock(mutex);
  state->isFinished = true;
  inFlight.erase(state.get());
  finishedSomething.notify_all();
}

bool Task::IsDone() const {
  return !state || (state->isFinished && (state->wasWaitedFor || Clock::RealSeconds() != state->beganAt));
}

void Task::Wait() const {
  if (!state) return;
  std::unique_lock lock(mutex);
  finishedSomething.wait(lock, [&] { return state->isFinished.load(); });
  state->wasWaitedFor = true;
}

bool Task::WaitForAll(double _maxSeconds) {
  std::unique_lock lock(mutex);
  const bool isIdle =
      finishedSomething.wait_for(lock, std::chrono::duration<double>(_maxSeconds), [] { return inFlight.empty(); });
  // Forgets what outlasted the wait. Its later Finish erases nothing here but still wakes a Wait.
  inFlight.clear();
  return isIdle;
}

}  // namespace platform
