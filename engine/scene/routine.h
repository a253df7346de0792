#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/duration.h"
#include "engine/core/ref.h"

namespace engine {

class Component;
class RunningRoutine;

// What a routine can `co_await`, besides another routine.
struct Wait {
  enum class Kind { GameSeconds, RealSeconds, EndOfFrame };

  // Each of these resumes on the first later frame whose clock has reached the end, between the updates and the late
  // updates; so even a wait of 0 s, or one shorter than a frame, takes a frame.
  static Wait Seconds(Duration _seconds) { return {Kind::GameSeconds, _seconds}; }
  static Wait RealSeconds(Duration _seconds) { return {Kind::RealSeconds, _seconds}; }
  static Wait NextFrame() { return Seconds(0); }

  // Resumes once this frame has been drawn.
  static Wait EndOfFrame() { return {Kind::EndOfFrame, 0}; }

  Kind kind;
  Duration seconds;
};

// Work that spans frames, written as a coroutine and run by Component::StartRoutine. Take parameters by value, and
// write it as a member function: a capturing lambda is gone by the time its coroutine resumes.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ResumeCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Coroutine _finished) noexcept { return _finished.promise().caller; }
    };

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ResumeCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(Wait _wait);
    Routine await_transform(Routine _inner) { return _inner; }

    RunningRoutine* running = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };

  Routine(Routine&& _other) noexcept : coroutine(std::exchange(_other.coroutine, nullptr)) {}
  ~Routine() {
    if (coroutine) coroutine.destroy();
  }

  bool await_ready() const { return false; }
  Coroutine await_suspend(Coroutine _caller);
  void await_resume() const;

 private:
  friend class RunningRoutine;

  explicit Routine(Coroutine _coroutine) : coroutine(_coroutine) {}

  Coroutine coroutine;
};

// Lets the starter of a routine stop it or ask after it. Dropping the handle leaves the routine running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Ref<RunningRoutine> _routine) : routine(_routine) {}

  bool IsRunning() const { return static_cast<bool>(routine); }

  // A routine that stops itself runs on to its next wait.
  void Stop() const;

 private:
  Ref<RunningRoutine> routine;
};

// The running routines of all components, resumed in the order in which they were started.
class Routines {
 public:
  static RoutineHandle Start(Component& _owner, Routine _routine);
  static void StopAll(const Component& _owner);
  static void ResumeTimed();
  static void ResumeAtEndOfFrame();
};

}  // namespace engine
