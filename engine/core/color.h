#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Channels from 0 to 1, not premultiplied. White unless told otherwise, which as a tint changes nothing.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // "#rgb", "#rrggbb", "#rrggbbaa" or a plain name such as "red".
  static std::optional<Color> Parse(std::string_view _text);

  // "#rrggbbaa"
  std::string ToHex() const;

  Color WithAlpha(float _alpha) const { return {r, g, b, _alpha}; }
  Color operator+(const Color& _other) const { return {r + _other.r, g + _other.g, b + _other.b, a + _other.a}; }
  Color operator-(const Color& _other) const { return {r - _other.r, g - _other.g, b - _other.b, a - _other.a}; }
  Color operator*(const Color& _other) const { return {r * _other.r, g * _other.g, b * _other.b, a * _other.a}; }
  Color operator*(float _factor) const { return {r * _factor, g * _factor, b * _factor, a * _factor}; }
  bool operator==(const Color&) const = default;

  static const Color WHITE, BLACK, CLEAR, GREY, RED, GREEN, BLUE, YELLOW;
};

inline constexpr Color Color::WHITE{1, 1, 1}, Color::BLACK{0, 0, 0}, Color::CLEAR{0, 0, 0, 0},
    Color::GREY{0.5f, 0.5f, 0.5f}, Color::RED{1, 0, 0}, Color::GREEN{0, 1, 0}, Color::BLUE{0, 0, 1},
    Color::YELLOW{1, 0.92f, 0.016f};

}  // namespace engine
