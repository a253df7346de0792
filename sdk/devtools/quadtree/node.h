#pragma once

#include <algorithm>
#include <array>
#include <limits>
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
  bool Contains(const Box& _bounds) const { return bounds.HoldsOnGround(_bounds); }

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
    node->AddOwnItem(_item, box, true);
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
      return AddOwnItem(_item, box, false);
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
    runEnds = {};
    runSpans = {};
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

  // The own items lie in three runs, one after the other, so that a query can pass over a whole run that lies off
  // its box. Most items a node holds cross one of its centre lines, the more of them the bigger the node, and every
  // query that passes through the node would test them all. Those placed across the x line stay in a narrow band of
  // x until they are placed again, and those across the z line alone in a narrow band of z. The rest, placed off the
  // lines or with a box that is asked for at each query, are tested by every query.
  enum Run : size_t { ACROSS_X, ACROSS_Z, REST };

  // Of x or z: where the boxes that a run has held since it was last empty have reached. It only widens, so it
  // always holds every box in the run.
  struct Span {
    float min = std::numeric_limits<float>::infinity();
    float max = -std::numeric_limits<float>::infinity();

    // Without branches, like the tests below: each change of an item widens the span of its run, and a branch on
    // whether it reaches further would be mispredicted as often as not.
    void Widen(float _min, float _max) {
      const float low = min, high = max;
      min = _min < low ? _min : low;
      max = _max > high ? _max : high;
    }
    // The same comparisons as Box::Intersects, so that a run passed over holds no box that the test would take.
    bool Misses(float _min, float _max) const { return (min > _max) | (max < _min); }
  };
  // Both axes are widened at each change, which costs less than a branch to choose one.
  struct RunSpans {
    Span x, z;

    bool Miss(const engine::Vec3& _min, const engine::Vec3& _max) const {
      return x.Misses(_min.x, _max.x) | z.Misses(_min.z, _max.z);
    }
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

  // A placed item is sorted into its run; one that only moved within this node keeps its run.
  void AddOwnItem(TItem& _item, const Box& _box, bool _isPlaced) {
    NodeBase* holder = _item.parentNode.Get();
    _item.Held(_box);
    if (holder == this) {
      items[_item.slot] = {_item, _box, _item.tellsOfBoundsChanges};
      return _isPlaced ? Sort(_item.slot) : Keep(_item.slot);
    }
    // Added first: a holder above this node would otherwise find itself empty, and drop it.
    items.push_back({_item, _box, _item.tellsOfBoundsChanges});
    if (holder) holder->RemoveOwnItem(_item);
    _item.parentNode = Self();
    _item.slot = items.size() - 1;
    _item.holderBounds = bounds;
    Sort(_item.slot);
  }

  void RemoveOwnItem(TItem& _item) {
    if (_item.parentNode.Get() != this) return;
    const size_t slot = MoveToRun(_item.slot, REST);
    const Entry& moved = items[slot] = items.back();
    if (moved.item) moved.item->slot = slot;
    items.pop_back();
    _item.parentNode = nullptr;
    _item.isHeldBoxKept = false;
    if (IsEmpty()) subNodes.clear();
  }

  void AddOwnItems(Items& _found, const Box* _bounds) const {
    if (!_bounds) {
      for (const Entry& entry : items) {
        if (entry.item) _found.push_back(entry.item);
      }
      return;
    }
    const auto addTouching = [&](size_t _begin, size_t _end) {
      for (size_t i = _begin; i < _end; ++i) {
        if (items[i].box.Intersects(*_bounds) && items[i].item) _found.push_back(items[i].item);
      }
    };
    const engine::Vec3 min = _bounds->Min(), max = _bounds->Max();
    if (!runSpans[ACROSS_X].Miss(min, max)) addTouching(0, runEnds[ACROSS_X]);
    if (!runSpans[ACROSS_Z].Miss(min, max)) addTouching(runEnds[ACROSS_X], runEnds[ACROSS_Z]);
    for (size_t i = runEnds[ACROSS_Z]; i < items.size(); ++i) {
      Entry& entry = items[i];
      // Where it is now: an item that moved since its last update may have come into the box or left it. It stays
      // in this run until its next change.
      if (!entry.isCurrent && entry.item) {
        entry.box = entry.item->GetBounds();
        entry.isCurrent = entry.item->tellsOfBoundsChanges;
      }
    }
    addTouching(runEnds[ACROSS_Z], items.size());
  }

  // Without a box, it is asked for at the next query.
  void KeepBox(size_t _slot, const std::optional<Box>& _bounds) const {
    Entry& entry = items[_slot];
    if (_bounds) entry.box = *_bounds;
    entry.isCurrent = _bounds && entry.item && entry.item->tellsOfBoundsChanges;
    Keep(_slot);
  }

  // Into the run that its box now belongs to, when it is placed.
  void Sort(size_t _slot) const {
    const Entry& entry = items[_slot];
    const engine::Vec3 min = entry.box.Min(), max = entry.box.Max();
    const bool acrossX = min.x < bounds.center.x && max.x >= bounds.center.x;
    const bool acrossZ = min.z < bounds.center.z && max.z >= bounds.center.z;
    Keep(MoveToRun(_slot, !entry.isCurrent ? REST : acrossX ? ACROSS_X : acrossZ ? ACROSS_Z : REST));
  }

  // In the run that it has, at any change, widening the run's span. One whose box is no longer kept must be tested
  // by every query.
  void Keep(size_t _slot) const {
    const Entry& entry = items[_slot];
    if (!entry.isCurrent) return static_cast<void>(MoveToRun(_slot, REST));
    const engine::Vec3 min = entry.box.Min(), max = entry.box.Max();
    RunSpans& spans = runSpans[RunAt(_slot)];
    spans.x.Widen(min.x, max.x);
    spans.z.Widen(min.z, max.z);
  }

  Run RunAt(size_t _slot) const {
    return static_cast<Run>(size_t{_slot >= runEnds[ACROSS_X]} + size_t{_slot >= runEnds[ACROSS_Z]});
  }

  // Swaps it over the edges between runs, one at a time. Gives its new slot.
  size_t MoveToRun(size_t _slot, Run _run) const {
    size_t run = RunAt(_slot);
    for (; run < _run; ++run) {
      const size_t last = --runEnds[run];
      Swap(_slot, last);
      _slot = last;
    }
    for (; run > _run; --run) {
      const size_t first = runEnds[run - 1]++;
      Swap(_slot, first);
      _slot = first;
    }
    // An empty run starts its span afresh.
    if (runEnds[ACROSS_X] == 0) runSpans[ACROSS_X] = {};
    if (runEnds[ACROSS_Z] == runEnds[ACROSS_X]) runSpans[ACROSS_Z] = {};
    return _slot;
  }

  void Swap(size_t _a, size_t _b) const {
    if (_a == _b) return;
    std::swap(items[_a], items[_b]);
    if (TItem* item = items[_a].item.Get()) item->slot = _a;
    if (TItem* item = items[_b].item.Get()) item->slot = _b;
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
  // Written by queries, which are const, as they learn where items are, and by items that tell of their changes.
  mutable std::vector<Entry> items;
  // Where the first two runs end; the last ends with the items.
  mutable std::array<size_t, 2> runEnds{};
  // The last is not read: it spares a branch at each change.
  mutable std::array<RunSpans, 3> runSpans{};
};

template <class TItem>
class Node final : public NodeBase<TItem, Node<TItem>> {};

}  // namespace sdk::Quadtree
