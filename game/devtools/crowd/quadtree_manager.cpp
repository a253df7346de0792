/*
 * Puts scene objects into a quadtree and takes them out by way of an item component on each
 * object. Insertion reuses an item that is already there, and removal looks up that same
 * component. The finder at the end runs the same steps on one box and one object set by hand.
 */
#include "game/devtools/crowd/quadtree_manager.h"

#include "engine/render/drawable.h"
#include "game/devtools/helpers/gizmos.h"

namespace Prototypes::Tests::PerformanceTest {
namespace {

SceneObjectItem& GetOrAddItem(Object& _object) {
  const Ref<SceneObjectItem> item = _object.GetComponent<SceneObjectItem>();
  return item ? *item : _object.AddComponent<sdk::Quadtree::RendererItem>();
}

}  // namespace

void QuadtreeRootManager::AddToQuadtree(Object& _objectToAdd) const {
  // Tested before the item is made, so a rejected object gets no new component.
  if (!_objectToAdd.GetComponent<Drawable>()) {
    return Logger::LogError(fmt::format(
        "Can't add object to quadtree, object {} must contain renderer component in it!", _objectToAdd.GetName()));
  }
  quadtreeRoot->Insert(GetOrAddItem(_objectToAdd));
}

void QuadtreeRootManager::RemoveFromQuadtree(Object& _objectToRemove) const {
  if (const Ref<SceneObjectItem> item = _objectToRemove.GetComponent<SceneObjectItem>()) {
    // An object without an item falls through to the error below.
    return quadtreeRoot->Remove(*item);
  }
  Logger::LogError(fmt::format("Can't remove object {} from quadtree, quadtree item renderer not found!",
                               _objectToRemove.GetName()));
}

void ObjectsFinder::LookForObjects() const {
  for (const Ref<SceneObjectItem>& item : quadtreeRoot->Find(boundsToSearch)) {
    Logger::Log("Item " + item->GetSceneObject().GetName(), item->GetSceneObject());
  }
}

// The object must be set, as it is dereferenced without a test.
void ObjectsFinder::AddToQuadtree() const { quadtreeRoot->Insert(GetOrAddItem(*objectToAdd)); }

void ObjectsFinder::DrawGizmo(DrawList& _list) const {
  Gizmos::DrawWireBox(_list, boundsToSearch.center, boundsToSearch.Size(), Color::YELLOW);
}

}  // namespace Prototypes::Tests::PerformanceTest
