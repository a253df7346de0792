/*
 * Stores an opened link before announcing it, and passes work from any thread to the main one
 * through a locked queue.
 */
#include "engine/core/application.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {

std::mutex postedMutex;
std::vector<std::function<void()>> posted;

}  // namespace

void Application::OpenLink(const std::string& _link) {
  link = _link;
  OnLinkOpened.Raise(_link);
}

void Application::Post(std::function<void()> _work) {
  const std::lock_guard lock(postedMutex);
  posted.push_back(std::move(_work));
}

void Application::RunPosted() {
  std::vector<std::function<void()>> due;
  {
    const std::lock_guard lock(postedMutex);
    // Work runs outside the lock, so it may post more, which waits for the next call.
    due.swap(posted);
  }
  for (const auto& work : due) Guarded(work);
}

}  // namespace engine
