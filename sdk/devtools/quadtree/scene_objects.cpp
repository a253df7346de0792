#include "sdk/devtools/quadtree/scene_objects.h"

#include "engine/render/drawable.h"

namespace sdk::Quadtree {

engine::Ref<IQuadtreeRoot<SceneObjectItem, Node<SceneObjectItem>>> SceneObjectItem::FindOwnRoot() const {
  const auto tree = GetComponent<SceneObjectQuadtreeRoot>();
  return tree && tree->IsInitialized() ? tree : nullptr;
}

Box RendererItem::GetBounds() const {
  if (isBoxCurrent) return box;
  // An item on an inactive object can be inserted before it has woken.
  const engine::Rect area = (renderer ? renderer : GetComponent<engine::Drawable>())->GetBounds();
  const engine::Vec2 center = area.Center();
  box = {{center.x, GetTransform().GetPosition().y, center.y}, engine::FromGround(area.size / 2.0f)};
  isBoxCurrent = static_cast<bool>(watched);
  return box;
}

void RendererItem::Changed() {
  isBoxCurrent = false;
  // Worked out at once, while what it reads is fresh in memory, so that queries touch only the tree.
  if (watched) return BoundsChanged(GetBounds());
  // Its drawable has gone without it.
  SetTellsOfBoundsChanges(false);
}

void RendererItem::Init() {
  renderer = GetComponent<engine::Drawable>();
  if (!renderer) return engine::Log::Error("A RendererItem needs a drawable on its object " + GetName());
  // One object must not be found twice.
  if (GetComponent<RendererItem>() != this) return DestroyComponent();
  if (!isWatching && renderer->TellsOfBoundsChanges()) {
    isWatching = true;
    watched = renderer;
    GetTransform().AddWatcher(*this);
    renderer->AddBoundsWatcher(*this);
    SetTellsOfBoundsChanges(true);
  }
  SceneObjectItem::Init();
}

void RendererItem::OnDisable() {
  if (std::exchange(isWatching, false)) {
    isBoxCurrent = false;
    GetTransform().RemoveWatcher(*this);
    // One that has gone took its watchers with it.
    if (watched) watched->RemoveBoundsWatcher(*this);
    watched = nullptr;
    SetTellsOfBoundsChanges(false);
  }
  SceneObjectItem::OnDisable();
}

}  // namespace sdk::Quadtree
