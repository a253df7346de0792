#pragma once

#include <functional>
#include <vector>

#include "game/framework/foundation.h"

namespace Prototypes::Duvodoved::Gameplay {

class Enemy;

// A real run at its busiest: every weapon at its top level, against a crowd that is refilled as it falls. It is ten
// seconds old once constructed, and leaves the engine empty.
class BusyRun {
 public:
  // Half a minute. The gems that lie about pile up, so the length must not depend on the machine.
  static constexpr int FRAMES = 1800;

  explicit BusyRun(int _crowd, std::function<void()> _draw = {});
  BusyRun(const BusyRun&) = delete;
  ~BusyRun();

  // Throws if anything has paused the run.
  void Step();
  size_t GetSpawnedAmount() const { return spawned; }

 private:
  int crowd;
  std::function<void()> draw;
  std::vector<Ref<Enemy>> kinds;
  size_t spawned = 0;
};

}  // namespace Prototypes::Duvodoved::Gameplay
