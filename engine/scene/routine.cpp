/*
 * Runs coroutines across frames, resuming each once its wait is over. Start lists a routine and
 * runs it at once to its first wait; after that ResumeTimed and ResumeAtEndOfFrame walk the shared
 * list and resume whatever is due. Awaiting a Wait notes in the RunningRoutine which nested
 * coroutine to wake and when. A stopped entry stays listed until a walk removes it.
 */
#include "engine/scene/routine.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/guarded.h"
#include "engine/core/time.h"

namespace engine {
namespace {

std::int64_t endOfFramePass = 0;

}  // namespace

// One started routine and what it is waiting for.
class RunningRoutine : public Tracked {
 public:
  RunningRoutine(const Component& _owner, Routine _routine)
      : owner(&_owner), routine(std::move(_routine)), innermost(routine->coroutine) {
    routine->coroutine.promise().running = this;
  }

  bool BelongsTo(const Component& _component) const { return owner == &_component; }
  bool IsOver() const { return !routine; }

  void Suspend(std::coroutine_handle<> _coroutine, Wait _wait) {
    innermost = _coroutine;
    kind = _wait.kind;
    // Keeps a wait from ending in the pass that began it. One begun between passes 7 and 8 stores
    // 7 and ends in pass 8; one begun during pass 8 stores 8 and ends in pass 9.
    since = kind == Wait::Kind::EndOfFrame ? endOfFramePass : Time::FrameNumber();
    dueTime = ReadClock() + _wait.seconds;
  }

  bool IsDue(bool _atEndOfFrame) const {
    if (IsOver() || _atEndOfFrame != (kind == Wait::Kind::EndOfFrame)) return false;
    return _atEndOfFrame ? endOfFramePass > since : Time::FrameNumber() > since && ReadClock() >= dueTime;
  }

  void Resume() {
    isOnStack = true;
    innermost.resume();
    // An exception left unhandled climbs through the awaiting routines to the outermost promise,
    // and is rethrown here inside Guarded.
    if (routine->coroutine.done()) Guarded([&] { routine->await_resume(); });
    isOnStack = false;
    if (routine->coroutine.done() || !GetHandle().IsAlive()) Stop();
  }

  void Stop() {
    Expire();
    // A coroutine that stops itself is still executing in the frame this would destroy, so Resume
    // does it afterwards.
    if (!isOnStack) routine.reset();
  }

 private:
  Duration ReadClock() const { return kind == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now(); }

  const Component* owner;
  std::optional<Routine> routine;
  std::coroutine_handle<> innermost;
  Wait::Kind kind = Wait::Kind::GameSeconds;
  std::int64_t since = 0;  // The frame, or the end-of-frame pass, in which the wait began.
  Duration dueTime;
  bool isOnStack = false;
};

namespace {

// Held by pointer, since promises keep raw pointers to the entries and a routine may start another
// mid-walk, growing the list.
std::vector<std::unique_ptr<RunningRoutine>> routines;

void ResumeDue(bool _atEndOfFrame) {
  for (size_t i = 0; i < routines.size(); ++i) {
    if (routines[i]->IsDue(_atEndOfFrame)) routines[i]->Resume();
  }
  std::erase_if(routines, [](const auto& _routine) { return _routine->IsOver(); });
}

}  // namespace

std::suspend_always Routine::promise_type::await_transform(Wait _wait) {
  running->Suspend(Coroutine::from_promise(*this), _wait);
  return {};
}

Routine::Coroutine Routine::await_suspend(Coroutine _caller) {
  // The inner coroutine shares its caller's entry, so a wait at any depth suspends the whole
  // chain.
  coroutine.promise().running = _caller.promise().running;
  coroutine.promise().caller = _caller;
  return coroutine;
}

void Routine::await_resume() const {
  if (coroutine.promise().error) std::rethrow_exception(coroutine.promise().error);
}

void RoutineHandle::Stop() const {
  if (routine) routine->Stop();
}

RoutineHandle Routines::Start(Component& _owner, Routine _routine) {
  RunningRoutine& running = *routines.emplace_back(std::make_unique<RunningRoutine>(_owner, std::move(_routine)));
  running.Resume();
  return RoutineHandle(running);
}

void Routines::StopAll(const Component& _owner) {
  for (size_t i = 0; i < routines.size(); ++i) {
    if (routines[i]->BelongsTo(_owner)) routines[i]->Stop();
  }
}

void Routines::ResumeTimed() { ResumeDue(false); }

void Routines::ResumeAtEndOfFrame() {
  ++endOfFramePass;
  ResumeDue(true);
}

}  // namespace engine
