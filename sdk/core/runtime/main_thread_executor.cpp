/*
 * Passes functions from any thread to the main thread through a queue under a mutex: Execute
 * appends, and OnUpdate runs from the front until the queue is empty.
 */
#include "sdk/core/runtime/main_thread_executor.h"

#include <deque>
#include <mutex>

namespace sdk {
namespace {

std::mutex mutex;
std::deque<std::function<void()>> actions;

// Empty when the queue is.
std::function<void()> TakeAction() {
  // The lock is released before the action runs, so an action may call Execute without a deadlock.
  const std::lock_guard lock(mutex);
  if (actions.empty()) return nullptr;
  std::function<void()> action = std::move(actions.front());
  actions.pop_front();
  return action;
}

}  // namespace

void MainThreadExecutor::Init() {
  if (instance) return;
  engine::Object& object = engine::Object::Create("[MainThreadExecutor]");
  object.KeepAcrossScenes();
  instance = object.AddComponent<MainThreadExecutor>();
}

void MainThreadExecutor::Execute(std::function<void()> _action) {
  const std::lock_guard lock(mutex);
  if (_action) actions.push_back(std::move(_action));
}

void MainThreadExecutor::OnUpdate() {
  while (const std::function<void()> action = TakeAction()) action();
}

}  // namespace sdk
