#pragma once

#include <deque>
#include <vector>

#include "game/framework/foundation.h"

namespace Prototypes {

// Hands out clones of one template and takes them back, oldest first. It never switches them on or off or resets them:
// that is the borrower's job. A clone that is destroyed meanwhile is simply forgotten.
template <class T>
class ObjectsPooler {
 public:
  ObjectsPooler(Ref<T> _objectsPrefab, Ref<Transform> _parent)
      : objectsPrefab(_objectsPrefab), spawnedObjectsParent(_parent) {}

  T& GetObject() {
    Ref<T> object = TakeOldestFree();
    if (!object) object = Clone(objectsPrefab, spawnedObjectsParent);
    usedObjects.push_back(object);
    return *object;
  }

  void MakeObjectFree(T& _object) {
    const auto used = std::ranges::find(usedObjects, _object.GetHandle(), &Ref<T>::GetHandle);
    if (used == usedObjects.end()) {
      return Log::Info("Cannot make the object free because the used objects list does not contain this object: " +
                       _object.GetName());
    }
    notUsedObjects.push_back(*used);
    usedObjects.erase(used);
  }

  void MakeAllObjectsFree() {
    notUsedObjects.insert(notUsedObjects.end(), usedObjects.begin(), usedObjects.end());
    usedObjects.clear();
  }

  // The pool forgets it; the caller keeps or destroys it.
  void RemoveObjectFromPooler(T& _object) {
    const Ref<T> object = _object;
    if (std::erase(usedObjects, object) + std::erase(notUsedObjects, object) == 0) {
      Log::Info("Can't remove object from pooler. Object not found");
    }
  }

  // Removes it from the pool. Empty when none is free.
  Ref<T> TakeOldestFree() {
    Ref<T> object;
    for (; !object && !notUsedObjects.empty(); notUsedObjects.pop_front()) object = notUsedObjects.front();
    return object;
  }

  void ForgetDestroyedObjects() {
    const auto isGone = [](const Ref<T>& _object) { return !_object; };
    std::erase_if(usedObjects, isGone);
    std::erase_if(notUsedObjects, isGone);
  }

  // In the order of handing out.
  const std::vector<Ref<T>>& GetUsedObjects() const { return usedObjects; }
  Ref<T> GetPrefab() const { return objectsPrefab; }
  Ref<Transform> GetSpawnedObjectsParent() const { return spawnedObjectsParent; }
  int GetNotUsedObjectsCount() const { return static_cast<int>(notUsedObjects.size()); }
  int GetSpawnedObjectsAmount() const { return static_cast<int>(notUsedObjects.size() + usedObjects.size()); }

 private:
  Ref<T> objectsPrefab;
  Ref<Transform> spawnedObjectsParent;
  std::deque<Ref<T>> notUsedObjects;
  std::vector<Ref<T>> usedObjects;
};

}  // namespace Prototypes
