#pragma once

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace Prototypes {

// Hands out plain objects and takes them back, oldest first, as they were left. It owns all that it ever made.
template <class T>
class ClassPooler {
 public:
  T& GetClass() {
    if (notUsedClasses.empty()) return *usedClasses.emplace_back(&allClasses.emplace_back());
    usedClasses.push_back(notUsedClasses.front());
    notUsedClasses.pop_front();
    return *usedClasses.back();
  }

  void MakeClassFree(T& _class) {
    if (std::erase(usedClasses, &_class) == 0) {
      return engine::Log::Info(
          "Cannot make the class free because the used classes list does not contain this class: " +
          engine::TypeName(typeid(_class)));
    }
    notUsedClasses.push_back(&_class);
  }

  void MakeAllObjectsFree() {
    notUsedClasses.insert(notUsedClasses.end(), usedClasses.begin(), usedClasses.end());
    usedClasses.clear();
  }

  const std::vector<T*>& GetUsedClasses() const { return usedClasses; }

 private:
  std::deque<T> allClasses;  // A deque never moves its elements.
  std::deque<T*> notUsedClasses;
  std::vector<T*> usedClasses;
};

}  // namespace Prototypes
