#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Collider;

// Two colliders that touch in one step.
struct Contact {
  // Each enabling of a collider gets a new serial number, so a pooled one that comes back makes a new contact.
  struct Side {
    Ref<Collider> collider;
    std::uint64_t serial = 0;
  };

  Side first;
  Side second;
  bool isTrigger = false;

  std::pair<std::uint64_t, std::uint64_t> GetKey() const { return {first.serial, second.serial}; }
};

// Turns the contacts of each step into enters, stays and exits, and tells the listeners. The order follows the serial
// numbers, so it is the same in every run.
class ContactTracker {
 public:
  void Add(Contact _contact) { found.push_back(std::move(_contact)); }

  // Ends the step. `_isCurrent` says whether an earlier listener has left a side as it was found.
  void Report(bool (*_isCurrent)(const Contact::Side&));

 private:
  std::vector<Contact> found;
  std::vector<Contact> touching;
};

}  // namespace engine
