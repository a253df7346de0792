#pragma once

#include <vector>

#include "engine/render/ribbon.h"

namespace engine {

// A line through points of the world, which stay where they are when its object moves. It starts out with two.
class Polyline : public Ribbon {
 public:
  const std::vector<Vec3>& GetPoints() const { return points; }
  void SetPoints(std::vector<Vec3> _points) { points = std::move(_points); }
  void SetPoint(int _index, const Vec3& _point) { points.at(_index) = _point; }

  Rect GetBounds() const override { return GetBoundsOf(points, points.empty() ? Vec3() : points.front()); }

 protected:
  void Draw(DrawList& _list) override { DrawAlong(points, _list); }

 private:
  std::vector<Vec3> points{Vec3(), Vec3()};
  BOOST_DESCRIBE_CLASS(Polyline, (Ribbon), (), (), (points))
};

}  // namespace engine
