#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

#include "sdk/devtools/quadtree/node.h"

namespace sdk::Quadtree {

// A spatial index over the x/z plane. It has no fixed extent: it doubles until an item fits, and its nodes split on
// demand down to a minimum size.
template <class TItem, class TNode = Node<TItem>>
class QuadtreeRoot final : public IQuadtreeRoot<TItem, TNode> {
 public:
  // Throws std::invalid_argument for sizes with which growing or splitting would never end.
  QuadtreeRoot(const engine::Vec3& _center, const engine::Vec3& _size, float _minimumPossibleNodeSize = 1)
      : minimumPossibleNodeSize(_minimumPossibleNodeSize),
        currentRootNode(TNode::Create(*this, nullptr, {_center, _size / 2.0f})) {
    if (!(_minimumPossibleNodeSize > 0 && _size.x > 0 && _size.z > 0 && currentRootNode->GetBounds().IsFinite())) {
      throw std::invalid_argument("A quadtree needs a finite size and a minimum node size above 0");
    }
  }
  QuadtreeRoot(const QuadtreeRoot&) = delete;

  bool IsInitialized() const override { return true; }
  TNode& GetCurrentRootNode() const override { return *currentRootNode; }
  float GetMinimumPossibleNodeSize() const override { return minimumPossibleNodeSize; }

  void Insert(TItem& _item) override { currentRootNode->Update(_item, true, false); }

  void Expand() override {
    const Box& old = currentRootNode->GetBounds();
    const Box grown{expansionRight ? old.Max() : old.Min(), old.Size()};
    if (!grown.IsFinite()) return;

    std::unique_ptr<TNode> top = TNode::Create(*this, nullptr, grown);
    top->Split();
    currentRootNode->parentNode = top.get();
    const IntraLocation place = expansionRight ? IntraLocation::LOWER_LEFT : IntraLocation::UPPER_RIGHT;
    top->subNodes[static_cast<size_t>(place)] = std::move(currentRootNode);
    currentRootNode = std::move(top);
    expansionRight = !expansionRight;
  }

  std::vector<engine::Ref<TItem>> Find(const Box& _bounds) const override {
    std::vector<engine::Ref<TItem>> found;
    currentRootNode->FindAndAddItems(_bounds, found);
    return found;
  }

  void Remove(TItem& _item) override { currentRootNode->Remove(_item); }
  void Clear() override { currentRootNode->Clear(); }

 private:
  float minimumPossibleNodeSize;
  std::unique_ptr<TNode> currentRootNode;
  bool expansionRight = true;
};

}  // namespace sdk::Quadtree
