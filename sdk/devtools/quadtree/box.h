#pragma once

#include <boost/describe.hpp>

#include "engine/core/math.h"

namespace sdk::Quadtree {

// An axis-aligned box in the world.
struct Box {
  engine::Vec3 center{0};
  // Half the size.
  engine::Vec3 extents{0};

  engine::Vec3 Min() const { return center - extents; }
  engine::Vec3 Max() const { return center + extents; }
  engine::Vec3 Size() const { return extents * 2.0f; }

  // On all three axes. Touching counts. Every comparison is made, with no branch between them: a query through a
  // big node tests hundreds of boxes, most of which miss on one axis or another, and a branch for each axis would
  // be mispredicted about half the time.
  bool Intersects(const Box& _other) const { return IntersectsOnGround(_other) & Overlaps(_other, 1); }
  bool IntersectsOnGround(const Box& _other) const { return Overlaps(_other, 0) & Overlaps(_other, 2); }

  // On the ground, the way a node holds a box: its lower edges belong to it, and its upper ones do not.
  bool HoldsOnGround(const Box& _inner) const {
    return _inner.Min().x >= Min().x && _inner.Min().z >= Min().z && _inner.Max().x < Max().x &&
           _inner.Max().z < Max().z;
  }

  bool IsFinite() const {
    const engine::Vec3 span = Max() - Min();
    return std::isfinite(span.x) && std::isfinite(span.y) && std::isfinite(span.z);
  }

 private:
  bool Overlaps(const Box& _other, int _axis) const {
    return (center[_axis] - extents[_axis] <= _other.center[_axis] + _other.extents[_axis]) &
           (center[_axis] + extents[_axis] >= _other.center[_axis] - _other.extents[_axis]);
  }

  BOOST_DESCRIBE_CLASS(Box, (), (center, extents), (), ())
};

// Where a box lies from a node's centre. Left is smaller x and lower is smaller z. The first four are the indices of
// the node's quadrants.
enum class IntraLocation {
  UPPER_LEFT,
  UPPER_RIGHT,
  LOWER_RIGHT,
  LOWER_LEFT,
  SPANNING_LEFT,
  SPANNING_RIGHT,
  SPANNING_UPPER,
  SPANNING_LOWER,
  SPANNING
};

}  // namespace sdk::Quadtree
