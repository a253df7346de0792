#pragma once

#include <optional>

#include "engine/scene/transform.h"
#include "sdk/devtools/quadtree/quadtree_root.h"

namespace sdk::Quadtree {

// A tree that is built around its object. Each activation, and the first frame, empties it and calls in the items on
// and below that object. Its operations throw before the first activation.
template <class TItem, class TNode>
class QuadtreeComponentRoot : public engine::Component, public IQuadtreeRoot<TItem, TNode> {
 public:
  bool IsInitialized() const override { return treeRoot.has_value(); }
  TNode& GetCurrentRootNode() const override { return treeRoot.value().GetCurrentRootNode(); }
  float GetMinimumPossibleNodeSize() const override { return MinimumPossibleNodeSize; }

  void Insert(TItem& _item) override { treeRoot.value().Insert(_item); }
  void Expand() override { treeRoot.value().Expand(); }
  std::vector<engine::Ref<TItem>> Find(const Box& _bounds) const override { return treeRoot.value().Find(_bounds); }
  void Remove(TItem& _item) override { treeRoot.value().Remove(_item); }
  void Clear() override { treeRoot.value().Clear(); }

 private:
  void OnEnable() override { Init(); }
  void OnFirstFrame() override { Init(); }

  void Init() {
    if (treeRoot) {
      treeRoot->Clear();
    } else {
      treeRoot.emplace(GetTransform().GetPosition(), DefaultRootNodeSize, MinimumPossibleNodeSize);
    }
    for (const auto& item : GetComponentsInChildren<IItem<TItem, TNode>>()) item->QuadTree_Root_Initialized(*this);
  }

  std::optional<QuadtreeRoot<TItem, TNode>> treeRoot;
  engine::Vec3 DefaultRootNodeSize{64, 0, 64};
  float MinimumPossibleNodeSize = 1;
  BOOST_DESCRIBE_CLASS(QuadtreeComponentRoot, (engine::Component), (), (),
                       (DefaultRootNodeSize, MinimumPossibleNodeSize))
};

}  // namespace sdk::Quadtree
