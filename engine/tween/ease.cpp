/*
 * Shapes linear progress between 0 and 1 into eased progress. A family is stored only as its
 * accelerating curve and ApplyEase mirrors that into the other two forms, so the table and the
 * enumeration must keep the same order.
 */
#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace engine {
namespace {

float BounceIn(float _t) {
  const auto arc = [t = 1 - _t](float _peak, float _height) {
    return 1 - _height - 7.5625f * (t - _peak / 2.75f) * (t - _peak / 2.75f);
  };
  // Outside its own stretch an arc lies below the others, so the largest value is the bounce in
  // force.
  return std::max({arc(0, 0), arc(1.5f, 0.75f), arc(2.25f, 0.9375f), arc(2.625f, 0.984375f)});
}

// The "in" form of each family, in the order of the enumeration. The other two forms are mirrored from it.
constexpr float (*EASE_IN[])(float) = {
    [](float _t) { return _t * _t; },
    [](float _t) { return _t * _t * _t; },
    [](float _t) { return _t * _t * _t * _t; },
    [](float _t) { return _t * _t * _t * _t * _t; },
    [](float _t) { return 1 - std::cos(_t * PI / 2); },
    [](float _t) { return std::exp2(10 * (_t - 1)); },
    [](float _t) { return 1 - std::sqrt(1 - _t * _t); },
    BounceIn,
    [](float _t) { return _t * _t * (2.70158f * _t - 1.70158f); },
    [](float _t) { return std::exp2(10 * (_t - 1)) * std::cos((_t - 1) * 2 * PI / 0.3f); },
};

}  // namespace

float ApplyEase(Ease _ease, float _t) {
  // The ends return early because some curves miss them: the exponential one gives 1/1024 at 0.
  if (_t <= 0 || _t >= 1 || _ease == Ease::Unset || _ease == Ease::Linear) return Clamp01(_t);
  if (_ease == Ease::Spring) return 1 - (1 - _t) * (1 - _t) * std::cos(_t * _t * 4.5f * PI);

  // OutCubic has index 4: 4 / 3 picks the cubic and 4 % 3 the mirrored form, so 0.5 gives 1 -
  // 0.125 = 0.875.
  const int index = static_cast<int>(_ease) - static_cast<int>(Ease::InQuad);
  const auto in = EASE_IN[index / 3];
  if (index % 3 == 0) return in(_t);
  if (index % 3 == 1) return 1 - in(1 - _t);
  return _t < 0.5f ? in(2 * _t) / 2 : 1 - in(2 - 2 * _t) / 2;
}

}  // namespace engine
