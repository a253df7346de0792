#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/math.h"

namespace engine {

// The game's one source of chance. The same seed gives the same numbers on every machine. Main thread only.
class Random {
 public:
  // Seeds ServiceRandom too, with a stream of its own.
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

// The chance of the services that run beside the game: the choice of ad, the A/B test, the player's ids and the
// telemetry sample. It is kept apart from Random so that they never move the game's numbers, and an ad cannot change a
// run. Until Random::Seed, every draw comes from the system. Main thread only.
class ServiceRandom {
 public:
  static std::uint64_t Bits();
  // From 0 up to but not including 1, in steps of 2^-53.
  static double Fraction();
  // As Random::Range.
  static int Range(int _from, int _to);
};

}  // namespace engine
