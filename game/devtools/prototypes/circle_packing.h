#pragma once

#include <vector>

#include "game/framework/foundation.h"

namespace Prototypes::Duvodoved {

// A circle of a packing. Circles are ordered by their radius.
struct Circle {
  Vec2 center;
  float radius = 0;

  float Curvature() const { return 1 / radius; }
  // A smaller circle on the line through both centres.
  Circle PackWith(const Circle& _other) const;

  int CompareTo(const Circle& _other) const { return (radius > _other.radius) - (radius < _other.radius); }
  bool operator<(const Circle& _other) const { return CompareTo(_other) < 0; }
};

// A prototype that no scene uses. On its first frame it places circles of one size at the centres of a packing, in the
// x/y plane.
class CirclePacking : public Component {
 public:
  // Smallest circle first; each one taken is packed with the three starting circles.
  static std::vector<Vec2> ApollonianGasket(const Vec2& _center, float _radius, int _numCircles);

 private:
  void OnFirstFrame() override { ArrangeCircles(); }

  void ArrangeCircles() const;
  float CalculateSmallerCircleRadius() const;

  Ref<Transform> largerCircleCenter;
  float largerCircleRadius = 0;
  int numberOfSmallerCircles = 0;
  Ref<Object> smallerCirclePrefab;
  BOOST_DESCRIBE_CLASS(CirclePacking, (Component), (), (),
                       (largerCircleCenter, largerCircleRadius, numberOfSmallerCircles, smallerCirclePrefab))
};

}  // namespace Prototypes::Duvodoved
