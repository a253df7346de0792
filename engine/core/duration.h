#pragma once

#include <compare>
#include <concepts>
#include <cstdint>

namespace engine {

// A length of time, or a clock's reading as the time since it started, in whole microseconds. Every wait, timer and
// tween keeps its length and its end in this type, and so do the clocks, so that a length ends on the first frame whose
// clock has reached it. In floating point neither side is ever quite what was meant: 0.1f is 0.1000000015, and six
// frames of 1/60 s add up to 0.0999999…, a frame short. A microsecond is far below any frame, so rounding to it never
// moves an end to another frame.
class Duration {
 public:
  static constexpr std::int64_t PER_SECOND = 1'000'000;

  constexpr Duration() = default;
  // Seconds as written: 0.1f is a tenth of a second. Implicit, as a stated length is seconds everywhere.
  template <class T>
  requires std::floating_point<T> || std::integral<T> Duration(T _seconds) : micros(FromSeconds(_seconds)) {}

  static constexpr Duration FromMicroseconds(std::int64_t _micros) {
    Duration duration;
    duration.micros = _micros;
    return duration;
  }

  constexpr std::int64_t Microseconds() const { return micros; }
  constexpr double Seconds() const { return static_cast<double>(micros) / PER_SECOND; }
  constexpr bool IsPositive() const { return micros > 0; }

  friend constexpr Duration operator+(Duration _a, Duration _b) { return FromMicroseconds(_a.micros + _b.micros); }
  friend constexpr Duration operator-(Duration _a, Duration _b) { return FromMicroseconds(_a.micros - _b.micros); }
  friend constexpr Duration operator*(Duration _a, std::int64_t _times) { return FromMicroseconds(_a.micros * _times); }
  constexpr Duration operator-() const { return FromMicroseconds(-micros); }
  constexpr Duration& operator+=(Duration _other) {
    micros += _other.micros;
    return *this;
  }
  constexpr Duration& operator-=(Duration _other) {
    micros -= _other.micros;
    return *this;
  }
  // The one comparison of lengths and clocks: exact, and as cheap as comparing two integers.
  friend constexpr auto operator<=>(Duration, Duration) = default;

 private:
  static std::int64_t FromSeconds(float _seconds);
  static std::int64_t FromSeconds(double _seconds);
  template <std::integral T>
  static constexpr std::int64_t FromSeconds(T _seconds) {
    return static_cast<std::int64_t>(_seconds) * PER_SECOND;
  }

  std::int64_t micros = 0;
};

// The share of `_whole` that `_part` is; 1 when `_whole` is not positive.
inline double Fraction(Duration _part, Duration _whole) {
  return _whole.IsPositive() ? static_cast<double>(_part.Microseconds()) / static_cast<double>(_whole.Microseconds())
                             : 1;
}

}  // namespace engine
