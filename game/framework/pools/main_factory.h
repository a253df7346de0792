#pragma once

#include <memory>
#include <vector>

#include "game/framework/core/singleton.h"
#include "game/framework/pools/class_pooler.h"

namespace Prototypes {

class PrefabFactory;

// The one registry of pools: one for each template and one for each plain class. A pool of world objects ends with the
// scene in which it was made, since its objects hold on to that scene's player and camera. Pools of interface objects
// last as long as the factory, and pools of plain objects as long as the process. No pool switches or resets anything.
class MainFactory : public Singleton<MainFactory> {
 public:
  MainFactory();
  ~MainFactory() override;

  template <class T>
  T& GetPrefabProduct(const Ref<T>& _prefab) {
    return static_cast<T&>(GetProduct(*_prefab, false));
  }

  // A pool keeps the kind that its first request gave it.
  template <class T>
  T& GetPrefabProductUI(const Ref<T>& _prefab) {
    return static_cast<T&>(GetProduct(*_prefab, true));
  }

  // Empty when `_maxProductsAmount` of them are all in use.
  template <class T>
  Ref<T> TryGetPrefabProduct(const Ref<T>& _prefab, int _maxProductsAmount) {
    if (GetSpawnedPrefabProductsAmount(_prefab) >= _maxProductsAmount && !IsFactoryContainsUnusedObject(_prefab))
      return {};
    return GetPrefabProduct(_prefab);
  }

  // Takes the very component that was handed out, and moves its object back under the pool.
  void MakePrefabProductFree(Component& _product);

  static Ref<Component> GetOriginalPrefabFromProduct(const Component& _spawnedPrefab);
  PrefabFactory* TryGetPrefabFactory(Ref<Component> _originalPrefab) const;
  int GetSpawnedPrefabProductsAmount(Ref<Component> _prefab) const;
  bool IsFactoryContainsUnusedObject(Ref<Component> _prefab) const;

  template <class T>
  static T& GetClassProduct() {
    return classFactory<T>.GetClass();
  }

  template <class T>
  static void MakeClassProductFree(T& _class) {
    classFactory<T>.MakeClassFree(_class);
  }

 private:
  void OnCreate() override;

  Component& GetProduct(Component& _prefab, bool _uiProducts);
  PrefabFactory& CreateFactoryForPrefab(Component& _prefab, bool _uiProducts);
  void ForgetWhatTheSceneTook();

  template <class T>
  static inline ClassPooler<T> classFactory;

  bool autoClearNotUsedPrefabs = false;
  // Outside every canvas, so that free objects are not drawn.
  Ref<Transform> factoryParentUI;
  std::vector<std::unique_ptr<PrefabFactory>> prefabFactories;
  BOOST_DESCRIBE_CLASS(MainFactory, (Singleton), (), (), (autoClearNotUsedPrefabs, factoryParentUI))
};

}  // namespace Prototypes
