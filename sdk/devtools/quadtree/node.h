#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "sdk/devtools/quadtree/interfaces.h"

namespace sdk::Quadtree {

template <class TItem, class TNode>
class QuadtreeRoot;

// One rectangle of the x/z plane, with either no quadrants or four. It holds the items that fit it but none of its
// quadrants. `TNode` is the class that derives from it.
template <class TItem, class TNode>
class NodeBase : public engine::Tracked {
 public:
  using Items = std::vector<engine::Ref<TItem>>;

  const Box& GetBounds() const { return bounds; }
  IQuadtreeRoot<TItem, TNode>& GetTreeRoot() const { return *treeRoot; }
  // Null at the top.
  TNode* GetParentNode() const { return parentNode; }
  // In the order of IntraLocation.
  const std::vector<std::unique_ptr<TNode>>& GetSubNodes() const { return subNodes; }

  // The lower edges belong to the node, and the upper ones do not.
  bool Contains(const Box& _bounds) const {
    return _bounds.Min().x >= bounds.Min().x && _bounds.Min().z >= bounds.Min().z && _bounds.Max().x < bounds.Max().x &&
           _bounds.Max().z < bounds.Max().z;
  }

  IntraLocation Location(const Box& _bounds) const {
    using enum IntraLocation;
    const bool isLeft = _bounds.Max().x < bounds.center.x;
    const bool isRight = _bounds.Min().x >= bounds.center.x;
    if (_bounds.Min().z >= bounds.center.z) return isLeft ? UPPER_LEFT : isRight ? UPPER_RIGHT : SPANNING_UPPER;
    if (_bounds.Max().z < bounds.center.z) return isLeft ? LOWER_LEFT : isRight ? LOWER_RIGHT : SPANNING_LOWER;
    return isLeft ? SPANNING_LEFT : isRight ? SPANNING_RIGHT : SPANNING;
  }

  // Into the deepest node from here down that it fits. It leaves the node that held it before.
  void Insert(TItem& _item) {
    const Box box = _item.GetBounds();
    NodeBase* node = this;
    for (NodeBase* next = this; next; next = node->FindQuadrant(box)) {
      node = next;
      if (node->subNodes.empty()) node->CreateSubNodes();
    }
    node->AddOwnItem(_item, box);
  }

  // From whichever node of this tree holds it, wherever it has moved since.
  void Remove(TItem& _item) {
    NodeBase* holder = _item.parentNode.Get();
    if (holder && holder->treeRoot == treeRoot) holder->RemoveOwnItem(_item);
  }

  bool IsEmpty() const {
    return items.empty() && std::ranges::all_of(subNodes, [](const auto& _node) { return _node->IsEmpty(); });
  }

  // Passes an item that has left this node upwards. One that is still inside sinks into a quadrant only when forced.
  void Update(TItem& _item, bool _forceInsertionEvaluation = true, bool _hasOriginallyContainedItem = true) {
    const Box box = _item.GetBounds();
    if (Contains(box)) {
      if (_forceInsertionEvaluation || !_hasOriginallyContainedItem) return Insert(_item);
      return AddOwnItem(_item, box);
    }
    if (!parentNode && box.IsFinite()) treeRoot->Expand();
    if (!parentNode) return engine::Log::Error("Tree root expansion failed for item " + _item.ToString());
    if (_hasOriginallyContainedItem) RemoveOwnItem(_item);
    parentNode->Update(_item, _forceInsertionEvaluation, false);
  }

  // A leaf that holds the whole of `_bounds` gives all of its items, untested.
  void FindAndAddItems(const Box& _bounds, Items& _found) const {
    if (subNodes.empty()) return AddOwnItems(_found, nullptr);
    AddOwnItems(_found, &_bounds);
    if (const NodeBase* quadrant = FindQuadrant(_bounds)) return quadrant->FindAndAddItems(_bounds, _found);
    AddSubNodeItems(_found, &_bounds);
  }

  // Those from here down that touch `_bounds`; without a box, all of them.
  void AddItems(Items& _found, const Box* _bounds = nullptr) const {
    AddOwnItems(_found, _bounds);
    AddSubNodeItems(_found, _bounds);
  }

  // All items from here down are in no node afterwards.
  void Clear() {
    for (const Entry& entry : items) {
      if (entry.item) entry.item->parentNode = nullptr;
    }
    items.clear();
    subNodes.clear();
  }

 private:
  friend class QuadtreeRoot<TItem, TNode>;
  friend class IItem<TItem, TNode>;

  struct Entry {
    engine::Ref<TItem> item;
    // Where it is now while `isCurrent`; asked for afresh otherwise.
    Box box;
    bool isCurrent = false;
  };

  static std::unique_ptr<TNode> Create(IQuadtreeRoot<TItem, TNode>& _treeRoot, TNode* _parent, const Box& _bounds) {
    auto node = std::make_unique<TNode>();
    node->treeRoot = &_treeRoot;
    node->parentNode = _parent;
    node->bounds = _bounds;
    return node;
  }

  TNode* Self() { return static_cast<TNode*>(this); }

  // Null for a leaf, and for a box that crosses a centre line.
  NodeBase* FindQuadrant(const Box& _bounds) const {
    const auto index = static_cast<size_t>(Location(_bounds));
    return index < subNodes.size() ? subNodes[index].get() : nullptr;
  }

  void CreateSubNodes() {
    if (std::min(bounds.extents.x, bounds.extents.z) >= treeRoot->GetMinimumPossibleNodeSize()) Split();
  }

  void Split() {
    constexpr std::array<std::array<float, 2>, 4> CORNERS{{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}};
    const engine::Vec3 half = bounds.extents * 0.5f;
    subNodes.reserve(CORNERS.size());
    for (const auto& [x, z] : CORNERS) {
      subNodes.push_back(Create(*treeRoot, Self(), {bounds.center + half * engine::Vec3(x, 0, z), half}));
    }
  }

  void AddOwnItem(TItem& _item, const Box& _box) {
    NodeBase* holder = _item.parentNode.Get();
    if (holder == this) {
      items[_item.slot] = {_item, _box, _item.tellsOfBoundsChanges};
      return;
    }
    // Added first: a holder above this node would otherwise find itself empty, and drop it.
    items.push_back({_item, _box, _item.tellsOfBoundsChanges});
    if (holder) holder->RemoveOwnItem(_item);
    _item.parentNode = Self();
    _item.slot = items.size() - 1;
  }

  void RemoveOwnItem(TItem& _item) {
    if (_item.parentNode.Get() != this) return;
    const Entry& moved = items[_item.slot] = items.back();
    if (moved.item) moved.item->slot = _item.slot;
    items.pop_back();
    _item.parentNode = nullptr;
    if (IsEmpty()) subNodes.clear();
  }

  void AddOwnItems(Items& _found, const Box* _bounds) const {
    for (Entry& entry : items) {
      // Where it is now: an item that moved since its last update may have come into the box or left it.
      if (_bounds && !entry.isCurrent && entry.item) {
        entry.box = entry.item->GetBounds();
        entry.isCurrent = entry.item->tellsOfBoundsChanges;
      }
      if ((!_bounds || entry.box.Intersects(*_bounds)) && entry.item) _found.push_back(entry.item);
    }
  }

  // Without a box, it is asked for at the next query.
  void KeepBox(size_t _slot, const std::optional<Box>& _bounds) const {
    Entry& entry = items[_slot];
    if (_bounds) entry.box = *_bounds;
    entry.isCurrent = _bounds && entry.item && entry.item->tellsOfBoundsChanges;
  }

  // Skipping the quadrants that the box misses keeps a query across the middle from walking the whole tree.
  void AddSubNodeItems(Items& _found, const Box* _bounds) const {
    for (const auto& node : subNodes) {
      if (!_bounds || node->bounds.IntersectsOnGround(*_bounds)) node->AddItems(_found, _bounds);
    }
  }

  Box bounds;
  IQuadtreeRoot<TItem, TNode>* treeRoot = nullptr;
  TNode* parentNode = nullptr;
  std::vector<std::unique_ptr<TNode>> subNodes;
  // Written by queries, which are const, as they learn where items are.
  mutable std::vector<Entry> items;
};

template <class TItem>
class Node final : public NodeBase<TItem, Node<TItem>> {};

}  // namespace sdk::Quadtree
