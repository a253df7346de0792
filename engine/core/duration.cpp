#include "engine/core/duration.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// About 290,000 years either way: far beyond any clock, and clear of overflow when two are added.
constexpr double LIMIT = static_cast<double>(std::numeric_limits<std::int64_t>::max() / 4);

std::int64_t RoundedMicros(double _seconds) {
  if (std::isnan(_seconds)) return 0;
  const double micros = std::clamp(_seconds * Duration::PER_SECOND, -LIMIT, LIMIT);
  return std::llround(micros);
}

}  // namespace

std::int64_t Duration::FromSeconds(double _seconds) { return RoundedMicros(_seconds); }

std::int64_t Duration::FromSeconds(float _seconds) {
  // Below 8 s a float is closer than half a microsecond to what was written, so rounding finds it. Above, its steps are
  // coarser, and the shortest decimal that reads back as the same float is what was written.
  constexpr float EXACT_BELOW = 8;
  if (std::abs(_seconds) < EXACT_BELOW || !std::isfinite(_seconds)) return RoundedMicros(_seconds);
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, _seconds);
  double asWritten = 0;
  std::from_chars(text, written.ptr, asWritten);
  return RoundedMicros(asWritten);
}

}  // namespace engine
