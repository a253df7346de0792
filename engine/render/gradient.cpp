/*
 * Reads gradients from content and blends between neighbouring keys. Places never fall from one
 * key to the next, which the binary search in Evaluate relies on.
 */
#include "engine/render/gradient.h"

#include "engine/content/fields.h"

namespace engine {

Gradient Gradient::FromContent(const ContentNode& _node) {
  const bool isOneColor = _node.GetKind() == ContentNode::Kind::Scalar;
  const std::span<const ContentNode> items = isOneColor ? std::span(&_node, 1) : std::span(_node.AsList());

  std::vector<Key> keys;
  for (const ContentNode& item : items) {
    // Default places are even: three items get 0, 0.5 and 1. The lower bound of 1 keeps a single
    // item from dividing by zero.
    Key key{static_cast<float>(keys.size()) / std::max(static_cast<float>(items.size()) - 1, 1.0f)};
    if (item.GetKind() == ContentNode::Kind::List) {
      if (item.AsList().size() != 2) item.Fail("expected a place and a colour");
      ReadPlain(item.AsList()[0], key.place);
      ReadPlain(item.AsList()[1], key.color);
    } else {
      ReadPlain(item, key.color);
    }
    if (!keys.empty() && key.place < keys.back().place) item.Fail("the places of a gradient must rise");
    keys.push_back(key);
  }
  return Gradient(std::move(keys));
}

Color Gradient::Evaluate(float _place) const {
  if (keys.empty()) return Color::WHITE;
  // Finds the first key strictly beyond the place, so of two keys sharing a place the later wins,
  // and the two blended never coincide.
  const auto after = std::ranges::upper_bound(keys, _place, {}, &Key::place);
  if (after == keys.begin()) return keys.front().color;
  if (after == keys.end()) return keys.back().color;
  const Key& before = *std::prev(after);
  return Lerp(before.color, after->color, InverseLerp(before.place, after->place, _place));
}

Gradient Gradient::Faded(float _factor) const {
  Gradient faded = keys.empty() ? Gradient(Color::WHITE, Color::WHITE) : *this;
  for (Key& key : faded.keys) key.color.a *= _factor;
  return faded;
}

}  // namespace engine
