#pragma once

#include <boost/describe.hpp>

#include "engine/core/math.h"

namespace engine {

BOOST_DEFINE_ENUM_CLASS(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

// The share of the spare room that goes to the left of and above what is aligned.
inline Vec2 SpareShareBefore(Alignment _alignment) {
  const int index = static_cast<int>(_alignment);
  return Vec2(index % 3, index / 3) / 2.0f;
}

}  // namespace engine
