#pragma once

#include "sdk/devtools/quadtree/quadtree_component_root.h"
#include "sdk/devtools/quadtree/scene_object_item_base.h"

#include "engine/render/drawable.h"
#include "engine/scene/transform.h"

namespace sdk::Quadtree {

// What a tree of scene objects holds.
class SceneObjectItem : public SceneObjectItemBase<SceneObjectItem, Node<SceneObjectItem>> {
  engine::Ref<IQuadtreeRoot<SceneObjectItem, Node<SceneObjectItem>>> FindOwnRoot() const override;

  BOOST_DESCRIBE_CLASS(SceneObjectItem, (SceneObjectItemBase), (), (), ())
};

// An item whose box is that of the drawable on its object, lying flat at the object's height. When the drawable tells
// of its changes, the tree keeps the box until it moves or changes.
class RendererItem final : public SceneObjectItem, engine::TransformWatcher, engine::BoundsWatcher {
 public:
  Box GetBounds() const override;
  engine::Object& GetSceneObject() const override { return GetObject(); }

 private:
  void Init() override;
  void OnDisable() override;
  void OnTransformChanged() override { Changed(); }
  void OnBoundsChanged() override { Changed(); }
  void Changed();

  engine::Ref<engine::Drawable> renderer;
  // The one whose changes it hears of, with its transform's.
  engine::Ref<engine::Drawable> watched;
  bool isWatching = false;
  // While it watches, kept from one change to the next.
  mutable Box box;
  mutable bool isBoxCurrent = false;
  BOOST_DESCRIBE_CLASS(RendererItem, (SceneObjectItem), (), (), ())
};

// A tree of scene objects.
class SceneObjectQuadtreeRoot : public QuadtreeComponentRoot<SceneObjectItem, Node<SceneObjectItem>> {
  BOOST_DESCRIBE_CLASS(SceneObjectQuadtreeRoot, (QuadtreeComponentRoot), (), (), ())
};

// The same, except that an item added to its object later does not find it.
class SceneObjectRootNode : public QuadtreeComponentRoot<SceneObjectItem, Node<SceneObjectItem>> {
  BOOST_DESCRIBE_CLASS(SceneObjectRootNode, (QuadtreeComponentRoot), (), (), ())
};

}  // namespace sdk::Quadtree
