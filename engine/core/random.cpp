#include "engine/core/random.h"

#include <random>

namespace engine {
namespace {

// The standard fixes this generator's output but not that of its distributions, hence the arithmetic below.
std::mt19937_64 generator{std::random_device{}()};

}  // namespace

void Random::Seed(std::uint64_t _seed) { generator.seed(_seed); }

int Random::Range(int _from, int _to) {
  if (_from == _to) return _from;
  const std::int64_t span = std::int64_t{_to} - _from;
  const auto steps = static_cast<std::int64_t>(generator() % static_cast<std::uint64_t>(std::abs(span)));
  return static_cast<int>(span > 0 ? _from + steps : _from - steps);
}

float Random::Range(float _from, float _to) {
  constexpr std::uint64_t TOP = (1 << 24) - 1;
  return std::lerp(_from, _to, static_cast<float>(generator() & TOP) / TOP);
}

Vec2 Random::InsideUnitCircle() {
  const float angle = Range(0.0f, 2 * PI);
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

}  // namespace engine
