/*
 * Keeps a table of generations that handles are checked against: releasing a slot raises its
 * generation, which ends every handle to it, and frees it for the next Acquire.
 */
#include "engine/core/tracked.h"

#include <vector>

namespace engine {
namespace {

struct Slots {
  std::vector<std::uint32_t> generations{1};
  std::vector<std::uint32_t> free;
};

Slots& GetSlots() {
  // Never destroyed: static objects release their handles in an order that nobody controls.
  static union Immortal {
    Immortal() : slots() {}
    ~Immortal() {}
    Slots slots;
  } immortal;
  return immortal.slots;
}

}  // namespace

Handle Handle::Acquire() {
  Slots& slots = GetSlots();
  Handle handle;
  if (slots.free.empty()) {
    handle.index = static_cast<std::uint32_t>(slots.generations.size());
    slots.generations.push_back(1);
    // push_back may have moved the array that IsAlive reads through this pointer.
    generations = slots.generations.data();
  } else {
    handle.index = slots.free.back();
    slots.free.pop_back();
  }
  handle.generation = slots.generations[handle.index];
  return handle;
}

void Handle::Release() const {
  // After Expire the destructor releases again, and the slot must not be listed as free twice.
  if (!IsAlive()) return;
  Slots& slots = GetSlots();
  ++slots.generations[index];
  slots.free.push_back(index);
}

}  // namespace engine
