#pragma once

#include <string_view>

namespace sdk {

// Reads numbers that were written under any locale: "1,5", "1,234.5" and "1.234,5". A failure is logged and gives the
// default.
class MathUtils {
 public:
  static double ParseDouble(std::string_view _text, double _default);
  // NaN gives the default too.
  static float ParseFloat(std::string_view _text, float _default);
};

}  // namespace sdk
