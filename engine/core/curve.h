#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

// A smooth function through authored points, written `[[0, 0], [0.3, -0.2], [1, 1]]`. It never overshoots between two
// points, and holds its first and last value outside them. Two points make a straight line.
class Curve {
 public:
  Curve() = default;

  // The points must rise in x.
  explicit Curve(std::vector<Vec2> _points) : points(std::move(_points)) {}

  bool IsEmpty() const { return points.empty(); }

  // 0 for an empty curve.
  float Evaluate(float _x) const;

 private:
  float SlopeAt(size_t _index) const;

  std::vector<Vec2> points;
};

}  // namespace engine
