/*
 * Finds or creates the pool for a template and passes requests and returns on to it. A product
 * carries a reference to its template, which is how a return finds its pool again. When a scene
 * unloads, pools whose parent object is gone are dropped, and the remaining ones forget their
 * destroyed clones.
 */
#include "game/framework/pools/main_factory.h"

#include "engine/scene/layers.h"
#include "game/framework/pools/prefab_factory.h"

namespace Prototypes {

// Defined here, like the destructor, because the vector of unique pointers needs the complete
// PrefabFactory type to delete its pools, and the header only declares it.
MainFactory::MainFactory() = default;

MainFactory::~MainFactory() = default;

void MainFactory::OnCreate() {
  Singleton::OnCreate();
  Scenes::OnUnloaded.Add(this, &MainFactory::ForgetWhatTheSceneTook);
}

void MainFactory::MakePrefabProductFree(Component& _product) {
  const Ref<Component> prefab = GetOriginalPrefabFromProduct(_product);
  if (!prefab) return Log::Error("Main factory: prefab reference not found " + _product.GetName());
  // The pool may have ended with its scene while the product lived on. Then nothing is returned
  // and the product stays where it is.
  if (PrefabFactory* factory = TryGetPrefabFactory(prefab)) factory->MakePrefabFree(_product);
}

Ref<Component> MainFactory::GetOriginalPrefabFromProduct(const Component& _spawnedPrefab) {
  const Ref<PrefabReference> reference = _spawnedPrefab.GetComponent<PrefabReference>();
  return reference ? reference->originalPrefab : nullptr;
}

PrefabFactory* MainFactory::TryGetPrefabFactory(Ref<Component> _originalPrefab) const {
  for (const auto& factory : prefabFactories) {
    // Pools are matched by the template component itself, not by its object or name.
    if (factory->GetPrefab() == _originalPrefab) return factory.get();
  }
  return nullptr;
}

int MainFactory::GetSpawnedPrefabProductsAmount(Ref<Component> _prefab) const {
  const PrefabFactory* factory = TryGetPrefabFactory(_prefab);
  // Counts free and used clones together. With a limit of 3 and 3 clones made, TryGetPrefabProduct
  // still succeeds if one of them is free.
  return factory ? factory->GetSpawnedProductsAmount() : 0;
}

bool MainFactory::IsFactoryContainsUnusedObject(Ref<Component> _prefab) const {
  const PrefabFactory* factory = TryGetPrefabFactory(_prefab);
  return factory && factory->ContainsUnusedObject();
}

Component& MainFactory::GetProduct(Component& _prefab, bool _uiProducts) {
  if (_uiProducts && !factoryParentUI) Log::Error("Main factory: UI parent not found!");
  PrefabFactory* factory = TryGetPrefabFactory(_prefab);
  return (factory ? *factory : CreateFactoryForPrefab(_prefab, _uiProducts)).GetProduct();
}

PrefabFactory& MainFactory::CreateFactoryForPrefab(Component& _prefab, bool _uiProducts) {
  // A world pool is a root of the scene, so its objects go in the same sweep as everything that they refer to.
  Object& home = _uiProducts ? Object::CreateUi(_prefab.GetName(), factoryParentUI) : Object::Create(_prefab.GetName());
  if (_uiProducts) home.SetLayer(Layers::IndexOf("UI"));

  // Read when a pool is made, so a later change of the flag leaves existing pools as they are.
  if (autoClearNotUsedPrefabs) {
    return *prefabFactories.emplace_back(std::make_unique<AutoClearPrefabFactory>(_prefab, home.GetTransform()));
  }
  return *prefabFactories.emplace_back(std::make_unique<PrefabFactory>(_prefab, home.GetTransform()));
}

void MainFactory::ForgetWhatTheSceneTook() {
  // A reference to a destroyed object tests as empty, which is how a pool that lost its home is
  // recognised. These go first, so that only surviving pools are swept below.
  std::erase_if(prefabFactories, [](const auto& _factory) { return !_factory->GetParent(); });
  for (const auto& factory : prefabFactories) factory->ForgetDestroyedProducts();
}

}  // namespace Prototypes
