#pragma once

#include <boost/describe.hpp>

namespace engine {

// Unset lets a field say "use the default"; a tween runs it as Linear.
// clang-format off
BOOST_DEFINE_ENUM_CLASS(Ease, Unset, Linear,
                        InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart,
                        InQuint, OutQuint, InOutQuint, InSine, OutSine, InOutSine, InExpo, OutExpo, InOutExpo,
                        InCirc, OutCirc, InOutCirc, InBounce, OutBounce, InOutBounce, InBack, OutBack, InOutBack,
                        InElastic, OutElastic, InOutElastic, Spring)
// clang-format on

// From 0 at `_t` = 0 to exactly 1 at `_t` = 1; some eases overshoot on the way.
float ApplyEase(Ease _ease, float _t);

}  // namespace engine
