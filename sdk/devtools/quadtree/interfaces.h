#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "sdk/devtools/quadtree/box.h"

// Nodes and items know each other only through Refs, so either may go first. An item must therefore be Tracked.
namespace sdk::Quadtree {

template <class TItem, class TNode>
class NodeBase;

// A whole tree, as its nodes, items and users see it.
template <class TItem, class TNode>
struct IQuadtreeRoot {
  virtual ~IQuadtreeRoot() = default;

  virtual bool IsInitialized() const = 0;
  virtual TNode& GetCurrentRootNode() const = 0;
  virtual float GetMinimumPossibleNodeSize() const = 0;

  // Grows the tree until the item fits. One whose box is not finite is left out, with an error.
  virtual void Insert(TItem& _item) = 0;
  // Doubles the tree, towards larger and smaller coordinates by turns. At the limit of a float it stays as it is.
  virtual void Expand() = 0;
  // Every item whose box touches `_bounds` where it is now, and maybe others nearby.
  virtual std::vector<engine::Ref<TItem>> Find(const Box& _bounds) const = 0;
  virtual void Remove(TItem& _item) = 0;
  // The tree keeps the size that it has grown to.
  virtual void Clear() = 0;
};

// Something that a tree can hold, in one node at a time.
template <class TItem, class TNode>
class IItem {
 public:
  virtual ~IItem() = default;

  virtual Box GetBounds() const = 0;
  // For the log.
  virtual std::string ToString() const = 0;
  // A root on this item's object, or above it, has just been emptied and is ready.
  virtual void QuadTree_Root_Initialized(IQuadtreeRoot<TItem, TNode>& /*_root*/) {}

  // Empty while it is in no tree.
  const engine::Ref<TNode>& GetParentNode() const { return parentNode; }

  // Whether its node, asked to update it, would only write down again what it keeps: it tells of its changes, its
  // node keeps this very box, and the box still lies in that node. Answered without reaching the node, whose memory
  // a crowd would otherwise walk once more each frame.
  bool IsHeldAs(const Box& _box) const {
    return isHeldBoxKept && heldBox.center == _box.center && heldBox.extents == _box.extents &&
           holderBounds.HoldsOnGround(_box);
  }

 protected:
  // An item that calls BoundsChanged with its new box at every change lets its node keep the box, so that a query
  // need not ask for it. Any other is asked at every query.
  void SetTellsOfBoundsChanges(bool _tells) {
    tellsOfBoundsChanges = _tells;
    isHeldBoxKept = false;
    if (const TNode* node = parentNode.Get()) node->KeepBox(slot, std::nullopt);
  }
  void BoundsChanged(const Box& _bounds) const {
    const TNode* node = parentNode.Get();
    if (!node) return static_cast<void>(isHeldBoxKept = false);
    node->KeepBox(slot, _bounds);
    Held(_bounds);
  }

 private:
  friend class NodeBase<TItem, TNode>;

  // What its node keeps of it now.
  void Held(const Box& _box) const {
    heldBox = _box;
    isHeldBoxKept = tellsOfBoundsChanges;
  }

  engine::Ref<TNode> parentNode;
  // Its place among that node's items.
  size_t slot = 0;
  bool tellsOfBoundsChanges = false;
  // Copies of what its node holds, kept beside the item.
  Box holderBounds;
  mutable Box heldBox;
  mutable bool isHeldBoxKept = false;
};

}  // namespace sdk::Quadtree
