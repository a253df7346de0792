#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

// Where one flat space lies in another: its two axes and its origin.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin;

  Vec2 Turn(const Vec2& _vector) const { return x * _vector.x + y * _vector.y; }
  Vec2 Apply(const Vec2& _point) const { return Turn(_point) + origin; }

  // The upright box around the rectangle's corners.
  Rect Enclose(const Rect& _rect) const {
    const Vec2 size = glm::abs(x * _rect.size.x) + glm::abs(y * _rect.size.y);
    return {Apply(_rect.Center()) - size / 2.0f, size};
  }

  // Nothing when the space is squashed flat.
  std::optional<Affine> Invert() const {
    const float area = x.x * y.y - x.y * y.x;
    if (!(std::abs(area) > 1e-12f)) return std::nullopt;
    Affine inverse{Vec2(y.y, -x.y) / area, Vec2(-y.x, x.x) / area};
    inverse.origin = -inverse.Turn(origin);
    return inverse;
  }

  // An object's local x/y as it lies on the ground plane.
  static Affine OnGround(const Matrix& _localToWorld) {
    return {ToGround(_localToWorld[0]), ToGround(_localToWorld[1]), ToGround(_localToWorld[3])};
  }
};

// The world matrix of a space whose x/y is the ground's x/z.
inline const Matrix GROUND_PLANE{1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1};

}  // namespace engine
