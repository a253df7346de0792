/*
 * Lends clones from a pooler, marks each with its template, and puts returned ones back under the
 * pool's parent. The auto-clearing kind restarts a wait at each request and, once that has run
 * out, destroys the oldest free clones above its limit.
 */
#include "game/framework/pools/prefab_factory.h"

#include "engine/core/type_name.h"

namespace Prototypes {

Component& PrefabFactory::GetProduct() {
  // Read before GetObject, which may take the last free clone and so make the pool look empty when
  // nothing new was made.
  const bool mayBeNew = !ContainsUnusedObject();
  Component& product = pooler.GetObject();
  Ref<PrefabReference> reference = product.GetComponent<PrefabReference>();
  if (!reference) reference = product.GetObject().AddComponent<PrefabReference>();
  reference->originalPrefab = GetPrefab();
  if (mayBeNew) ForgetDestroyedProducts();
  return product;
}

void PrefabFactory::MakePrefabFree(Component& _product) {
  pooler.MakeObjectFree(_product);
  Transform& transform = _product.GetTransform();
  // An interface object may come from a popup that has shrunk to nothing, and would stay that size.
  transform.SetParent(GetParent(), transform.AsUi() ? Keep::Local : Keep::World);
}

AutoClearPrefabFactory::AutoClearPrefabFactory(Ref<Component> _productPrefab, Ref<Transform> _parent)
    : PrefabFactory(_productPrefab, _parent) {
  SetClassUpdateState(true);
}

Component& AutoClearPrefabFactory::GetProduct() {
  removeUnusedPrefabsTimer.WaitFor(MAX_UNUSED_TIME);
  return PrefabFactory::GetProduct();
}

void AutoClearPrefabFactory::Update() {
  // Returning a clone does not restart the wait; only a request or a trim does.
  if (pooler.GetNotUsedObjectsCount() <= MAX_UNUSED_PREFABS_COUNT || !removeUnusedPrefabsTimer.IsCompleted()) return;
  // With 25 free clones, the five oldest are destroyed and 20 stay. References to clones already
  // destroyed are dropped along the way.
  while (pooler.GetNotUsedObjectsCount() > MAX_UNUSED_PREFABS_COUNT) {
    if (const Ref<Component> surplus = pooler.TakeOldestFree()) surplus->GetObject().Destroy();
  }
  removeUnusedPrefabsTimer.WaitFor(MAX_UNUSED_TIME);
}

std::string AutoClearPrefabFactory::GetDebugIdentifier() const {
  // Through a reference, typeid names the template's actual class rather than Component.
  const Component& prefab = *GetPrefab();
  return fmt::format("AutoClearPrefabFactory {} ({})", prefab.GetName(), TypeName(typeid(prefab)));
}

}  // namespace Prototypes
