#include "engine/core/random.h"

#include <cmath>
#include <optional>
#include <random>

namespace engine {
namespace {

// The standard fixes this generator's output but not that of its distributions, hence the arithmetic below.
std::mt19937_64 generator{std::random_device{}()};
// Empty while unseeded.
std::optional<std::mt19937_64> serviceGenerator;

int RangeOf(std::uint64_t _bits, int _from, int _to) {
  if (_from == _to) return _from;
  const std::int64_t span = std::int64_t{_to} - _from;
  const auto steps = static_cast<std::int64_t>(_bits % static_cast<std::uint64_t>(std::abs(span)));
  return static_cast<int>(span > 0 ? _from + steps : _from - steps);
}

}  // namespace

void Random::Seed(std::uint64_t _seed) {
  generator.seed(_seed);
  // Words that no seed of the game's generator gives, so that the two streams never coincide.
  std::seed_seq words{static_cast<std::uint32_t>(_seed), static_cast<std::uint32_t>(_seed >> 32), 0x5e41ce5u};
  serviceGenerator.emplace(words);
}

int Random::Range(int _from, int _to) { return RangeOf(generator(), _from, _to); }

float Random::Range(float _from, float _to) {
  constexpr std::uint64_t TOP = (1 << 24) - 1;
  return std::lerp(_from, _to, static_cast<float>(generator() & TOP) / TOP);
}

Vec2 Random::InsideUnitCircle() {
  const float angle = Range(0.0f, 2 * PI);
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

std::uint64_t ServiceRandom::Bits() {
  if (serviceGenerator) return (*serviceGenerator)();
  std::random_device system;
  return std::uint64_t{system()} << 32 | system();
}

double ServiceRandom::Fraction() { return std::ldexp(static_cast<double>(Bits() >> 11), -53); }

int ServiceRandom::Range(int _from, int _to) { return RangeOf(Bits(), _from, _to); }

}  // namespace engine
