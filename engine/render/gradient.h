#pragma once

#include <vector>

#include "engine/core/color.h"

namespace engine {

class ContentNode;

// A colour that changes between 0 and 1; white unless told otherwise. Content writes it as one colour, as a list of
// evenly spaced colours, or as a list of `[place, colour]`.
class Gradient {
 public:
  struct Key {
    float place;
    Color color;

    bool operator==(const Key&) const = default;
  };

  Gradient() = default;
  Gradient(const Color& _start, const Color& _end) : keys{{0, _start}, {1, _end}} {}
  // The keys must be in order.
  explicit Gradient(std::vector<Key> _keys) : keys(std::move(_keys)) {}

  static Gradient FromContent(const ContentNode& _node);

  Color Evaluate(float _place) const;

  // The same colours with every alpha multiplied by `_factor`.
  Gradient Faded(float _factor) const;

  bool operator==(const Gradient&) const = default;

 private:
  std::vector<Key> keys;
};

}  // namespace engine
