#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace sdk {

// The rows of one kind that still exist, in the order of adding. A row on a page that was never shown hears of neither
// its creation nor its end, so the list drops dead entries by itself.
template <class T>
class LiveList {
 public:
  void Add(T& _entry) {
    if (entries.size() == entries.capacity()) Prune();
    entries.push_back(_entry);
  }
  void Remove(const T& _entry) { std::erase(entries, &_entry); }

  // A copy, so a walk may add and destroy rows.
  std::vector<engine::Ref<T>> Get() {
    Prune();
    return entries;
  }

 private:
  void Prune() {
    std::erase_if(entries, [](const engine::Ref<T>& _entry) { return !_entry; });
  }

  std::vector<engine::Ref<T>> entries;
};

}  // namespace sdk
