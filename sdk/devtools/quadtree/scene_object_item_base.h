#pragma once

#include "engine/scene/component.h"
#include "sdk/devtools/quadtree/node.h"

namespace sdk::Quadtree {

// Base of the components that keep their object's place in a tree while it moves, and leave the tree when disabled.
// `TItem` is the class that derives from it.
template <class TItem, class TNode>
class SceneObjectItemBase : public engine::Component, public IItem<TItem, TNode> {
 public:
  virtual engine::Object& GetSceneObject() const = 0;
  std::string ToString() const override { return GetName(); }

  void QuadTree_Root_Initialized(IQuadtreeRoot<TItem, TNode>& _root) override {
    root = _root;
    if (itemInitialized) _root.Insert(This());
  }

 protected:
  virtual void Init() {
    itemInitialized = true;
    lastBounds = safeBounds = this->GetBounds();
    if (!root) root = FindOwnRoot();
    if (root) root->Insert(This());
  }

  void OnDisable() override {
    root = nullptr;
    itemInitialized = false;
    if (TNode* node = this->GetParentNode().Get()) node->Remove(This());
  }

 private:
  // Squared; a smaller change is no movement.
  static constexpr float STILLNESS = 1e-10f;

  // A tree on this item's own object that is ready for it, if there is one.
  virtual engine::Ref<IQuadtreeRoot<TItem, TNode>> FindOwnRoot() const = 0;

  TItem& This() { return static_cast<TItem&>(*this); }

  void OnEnable() override { Init(); }
  void OnFirstFrame() override { Init(); }

  void OnLateUpdate() override {
    if (!itemInitialized) return;
    const Box box = this->GetBounds();
    if (engine::SqrDistance(box.center, lastBounds.center) < STILLNESS &&
        engine::SqrDistance(box.extents, lastBounds.extents) < STILLNESS) {
      return;
    }
    const bool isForced = !box.Intersects(safeBounds) || box.extents != lastBounds.extents;
    if (isForced) safeBounds = box;
    if (TNode* node = isForced || !this->IsHeldAs(box) ? this->GetParentNode().Get() : nullptr) {
      node->Update(This(), isForced, true);
    }
    lastBounds = box;
  }

  Box lastBounds;
  // Where it was at the last forced evaluation. The next comes when it has left this box altogether.
  Box safeBounds;
  bool itemInitialized = false;
  engine::Ref<IQuadtreeRoot<TItem, TNode>> root;
  BOOST_DESCRIBE_CLASS(SceneObjectItemBase, (engine::Component), (), (), ())
};

}  // namespace sdk::Quadtree
