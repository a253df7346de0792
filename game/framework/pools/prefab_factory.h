#pragma once

#include "game/framework/core/class_updater.h"
#include "game/framework/pools/objects_pooler.h"
#include "game/framework/time/timer.h"

namespace Prototypes {

// Remembers which template a pooled object came from, so that it can be given back without saying where to.
struct PrefabReference : Component {
  Ref<Component> originalPrefab;
  BOOST_DESCRIBE_CLASS(PrefabReference, (Component), (originalPrefab), (), ())
};

// The pool of one template, with the object that its free clones rest under.
class PrefabFactory {
 public:
  PrefabFactory(Ref<Component> _productPrefab, Ref<Transform> _parent) : pooler(_productPrefab, _parent) {}
  virtual ~PrefabFactory() = default;

  virtual Component& GetProduct();
  void MakePrefabFree(Component& _product);
  void ForgetDestroyedProducts() { pooler.ForgetDestroyedObjects(); }

  Ref<Component> GetPrefab() const { return pooler.GetPrefab(); }
  Ref<Transform> GetParent() const { return pooler.GetSpawnedObjectsParent(); }
  int GetSpawnedProductsAmount() const { return pooler.GetSpawnedObjectsAmount(); }
  bool ContainsUnusedObject() const { return pooler.GetNotUsedObjectsCount() > 0; }

 protected:
  ObjectsPooler<Component> pooler;
};

// A pool that sheds its surplus once nobody has asked it for anything for a while.
class AutoClearPrefabFactory : public PrefabFactory, public IUpdatable {
 public:
  static constexpr double MAX_UNUSED_TIME = 10;
  static constexpr int MAX_UNUSED_PREFABS_COUNT = 20;

  AutoClearPrefabFactory(Ref<Component> _productPrefab, Ref<Transform> _parent);

  Component& GetProduct() override;
  void Update() override;
  std::string GetDebugIdentifier() const override;

 private:
  Timer removeUnusedPrefabsTimer;
};

}  // namespace Prototypes
