/*
 * Runs jobs on a fixed set of threads that share one queue. Add appends a job, and each thread's
 * Work loop gets from Take the oldest one that may start. A busy lane holds back its later jobs,
 * so these run one by one in order while others overtake them. One mutex guards the queue, the
 * busy lanes and the closing flag.
 */
#include "platform/tasks/workers.h"

#include <fmt/format.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

namespace platform {
namespace {

constexpr int THREAD_COUNT = 3;

struct Job {
  std::optional<std::string> lane;
  std::function<void()> run;
  Task task;
};

class Pool {
 public:
  static Pool& Instance() {
    static Pool pool;
    return pool;
  }

  Task Add(std::optional<std::string> _lane, std::function<void()> _run) {
    // Begun before it is queued, so Task::WaitForAll also counts jobs that no thread has taken
    // yet.
    const Task task = Task::Begin();
    const std::lock_guard lock(mutex);
    queue.push_back({std::move(_lane), std::move(_run), task});
    changed.notify_all();
    return task;
  }

  // Must not be called from a job of the same lane, which stays busy until that job returns.
  void WaitForLane(const std::string& _lane) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return !busyLanes.contains(_lane) && std::ranges::count(queue, _lane, &Job::lane) == 0; });
  }

 private:
  Pool() {
    for (int i = 0; i < THREAD_COUNT; ++i) threads.emplace_back([this] { Work(); });
  }

  ~Pool() {
    {
      const std::lock_guard lock(mutex);
      isClosing = true;
      changed.notify_all();
    }
    for (std::thread& thread : threads) thread.join();
  }

  std::optional<Job> Take() {
    std::unique_lock lock(mutex);
    // Closing does not drop jobs: a thread leaves only once the queue is empty.
    while (!isClosing || !queue.empty()) {
      const auto next =
          std::ranges::find_if(queue, [&](const Job& _job) { return !_job.lane || !busyLanes.contains(*_job.lane); });
      if (next == queue.end()) {
        changed.wait(lock);
        continue;
      }
      Job job = std::move(*next);
      queue.erase(next);
      if (job.lane) busyLanes.insert(*job.lane);
      return job;
    }
    return std::nullopt;
  }

  void Work() {
    while (std::optional<Job> job = Take()) {
      // An exception that escaped the thread's function would end the process.
      try {
        job->run();
      } catch (const std::exception& _error) {
        fmt::print(stderr, "A background job failed: {}\n", _error.what());
      }
      // Destroys what the job captured before anyone learns that it has finished.
      job->run = nullptr;
      // Finishing before the lane is freed means that WaitForLane returns only after the lane's
      // tasks are done.
      job->task.Finish();
      const std::lock_guard lock(mutex);
      if (job->lane) busyLanes.erase(*job->lane);
      changed.notify_all();
    }
  }

  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Job> queue;
  std::set<std::string> busyLanes;
  bool isClosing = false;
  std::vector<std::thread> threads;
};

}  // namespace

Task Workers::Run(std::function<void()> _job) { return Pool::Instance().Add(std::nullopt, std::move(_job)); }

Task Workers::RunInOrder(const std::string& _lane, std::function<void()> _job) {
  return Pool::Instance().Add(_lane, std::move(_job));
}

void Workers::WaitForLane(const std::string& _lane) { Pool::Instance().WaitForLane(_lane); }

}  // namespace platform
