#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

namespace Prototypes::Duvodoved {

// Hands out its smallest element first. It is a binary heap of its own so that ties fall the same way everywhere: an
// element never passes an equal one, and of two equal children the left is preferred.
template <class T>
class PriorityQueue {
 public:
  int Count() const { return static_cast<int>(elements.size()); }

  void Enqueue(T _item) {
    elements.push_back(std::move(_item));
    for (size_t i = elements.size() - 1; i > 0 && elements[i] < elements[ParentOf(i)]; i = ParentOf(i)) {
      std::swap(elements[i], elements[ParentOf(i)]);
    }
  }

  // Throws std::out_of_range when it is empty.
  T Dequeue() {
    if (elements.empty()) throw std::out_of_range("The priority queue is empty");
    std::swap(elements.front(), elements.back());
    T smallest = std::move(elements.back());
    elements.pop_back();

    for (size_t child = 1; child < elements.size(); child = 2 * child + 1) {
      if (child + 1 < elements.size() && elements[child + 1] < elements[child]) ++child;
      if (!(elements[child] < elements[ParentOf(child)])) break;
      std::swap(elements[child], elements[ParentOf(child)]);
    }
    return smallest;
  }

 private:
  static size_t ParentOf(size_t _index) { return (_index - 1) / 2; }

  std::vector<T> elements;
};

}  // namespace Prototypes::Duvodoved
