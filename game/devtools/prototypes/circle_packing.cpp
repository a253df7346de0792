/*
 * Computes circle centres by repeated packing and places equal copies at them. A queue ordered by
 * radius supplies the next circle, whose packings with the three starting circles go back into it.
 * Only the centres are kept, and the size of the copies is worked out separately.
 */
#include "game/devtools/prototypes/circle_packing.h"

#include <array>

#include "game/devtools/prototypes/priority_queue.h"

namespace Prototypes::Duvodoved {

Circle Circle::PackWith(const Circle& _other) const {
  const float difference = radius - _other.radius;
  // Negative unless one circle lies inside the other.
  const float square = difference * difference - SqrDistance(center, _other.center);
  // The clamp keeps the root real for circles that lie apart. Two of radius 1 then give 1 / (1 + 1
  // + 0) = 0.5.
  const float packedRadius = 1 / (Curvature() + _other.Curvature() + 2 * std::sqrt(std::max(square, 0.0f)));
  return {center + Normalized(_other.center - center) * (packedRadius - radius), packedRadius};
}

std::vector<Vec2> CirclePacking::ApollonianGasket(const Vec2& _center, float _radius, int _numCircles) {
  const std::array<Circle, 3> starting{{{_center, _radius},
                                        {_center + Vec2(3, 0) * _radius, _radius},
                                        {_center + Vec2(1.5f, std::numbers::sqrt3_v<float>) * _radius, _radius}}};
  PriorityQueue<Circle> queue;
  for (const Circle& circle : starting) queue.Enqueue(circle);

  std::vector<Vec2> centers;
  // Each round takes one circle and adds three, so the queue grows from 3 to 5 to 7 and cannot run
  // dry.
  while (std::ssize(centers) < _numCircles) {
    const Circle smallest = queue.Dequeue();
    centers.push_back(smallest.center);
    for (const Circle& circle : starting) queue.Enqueue(smallest.PackWith(circle));
  }
  return centers;
}

void CirclePacking::ArrangeCircles() const {
  const Vec2 center(largerCircleCenter->GetPosition());
  for (const Vec2& place : ApollonianGasket(center, largerCircleRadius, numberOfSmallerCircles)) {
    Transform& circle = Clone(smallerCirclePrefab).GetTransform();
    circle.SetPosition(Vec3(place, 0));
    circle.SetRotation(Euler(0, 0, 0));
    circle.SetLocalScale(Vec3(2 * CalculateSmallerCircleRadius()));
  }
}

// With a large radius of 5 and 25 circles this gives 2 * 5 / 5 - 0.1 = 1.9.
float CirclePacking::CalculateSmallerCircleRadius() const {
  constexpr float GAP = 0.1f;
  return 2 * largerCircleRadius / std::sqrt(static_cast<float>(numberOfSmallerCircles)) - GAP;
}

}  // namespace Prototypes::Duvodoved
