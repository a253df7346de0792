#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/math.h"

namespace engine {

// The game's one source of chance. The same seed gives the same numbers on every machine. Main thread only.
class Random {
 public:
  static void Seed(std::uint64_t _seed);

  // From `_from` up to but not including `_to`; equal bounds give that bound.
  static int Range(int _from, int _to);

  // Both bounds are included.
  static float Range(float _from, float _to);
  static float Value() { return Range(0.0f, 1.0f); }

  static Vec2 InsideUnitCircle();

  template <class List>
  static void Shuffle(List& _list) {
    for (int i = static_cast<int>(std::size(_list)) - 1; i > 0; --i) std::swap(_list[i], _list[Range(0, i + 1)]);
  }
};

}  // namespace engine
