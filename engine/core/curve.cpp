/*
 * Evaluates a smooth cubic curve through its points and holds the end values outside them. The
 * points must be sorted by strictly rising x, because the slopes divide by the distance between
 * neighbours.
 */
#include "engine/core/curve.h"

namespace engine {

float Curve::Evaluate(float _x) const {
  if (points.empty()) return 0;
  // Written as a negation so that NaN also ends here.
  if (!(_x > points.front().x)) return points.front().y;
  if (_x >= points.back().x) return points.back().y;

  size_t next = 1;
  while (points[next].x < _x) ++next;
  const Vec2 from = points[next - 1];
  const Vec2 span = points[next] - from;
  const float t = (_x - from.x) / span.x;
  const float startBend = SlopeAt(next - 1) * span.x - span.y;
  const float endBend = span.y - SlopeAt(next) * span.x;
  return from.y + t * span.y + t * (1 - t) * ((1 - t) * startBend + t * endBend);
}

float Curve::SlopeAt(size_t _index) const {
  const auto slopeAfter = [&](size_t _i) {
    return (points[_i + 1].y - points[_i].y) / (points[_i + 1].x - points[_i].x);
  };
  if (_index == 0) return slopeAfter(0);
  if (_index + 1 == points.size()) return slopeAfter(_index - 1);

  // The harmonic mean, flat at a peak, is what keeps each stretch monotonic.
  const float before = slopeAfter(_index - 1);
  const float after = slopeAfter(_index);
  // Slopes of 1 and 3 give 1.5; 2 and -1 give 0. The test also avoids dividing by zero.
  return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

}  // namespace engine
