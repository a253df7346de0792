#pragma once

#include <algorithm>
#include <deque>
#include <string>

namespace standins {

// What a stand-in was asked to do, oldest first, for tests to read. It forgets all but the last thousand entries, so a
// long game does not make it grow.
template <class Entry = std::string>
class Journal {
 public:
  void Add(Entry _entry) {
    entries.push_back(std::move(_entry));
    if (entries.size() > LENGTH) entries.pop_front();
  }
  void Clear() { entries.clear(); }

  const std::deque<Entry>& Entries() const { return entries; }
  int Count(const Entry& _entry) const { return static_cast<int>(std::ranges::count(entries, _entry)); }

 private:
  static constexpr size_t LENGTH = 1000;

  std::deque<Entry> entries;
};

}  // namespace standins
