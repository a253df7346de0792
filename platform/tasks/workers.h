#pragma once

#include <functional>
#include <string>

#include "platform/tasks/task.h"

namespace platform {

// A small pool of threads for work that would stall a frame. Every job that was handed in runs before the process
// exits. A job handles its own failures: what it throws is only printed.
class Workers {
 public:
  static Task Run(std::function<void()> _job);
  // Jobs of the same lane run one at a time, in the order in which they were handed in.
  static Task RunInOrder(const std::string& _lane, std::function<void()> _job);
  // Returns when no job of the lane is queued or running.
  static void WaitForLane(const std::string& _lane);
};

}  // namespace platform
