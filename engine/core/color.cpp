/*
 * Converts colours to and from text. Parse tries the plain names first and then the hex forms,
 * while ToHex writes all four channels, clamped to their range.
 */
#include "engine/core/color.h"

#include <fmt/format.h>

#include <charconv>
#include <utility>

#include "engine/core/math.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, Color> NAMED[] = {
    {"white", Color::WHITE}, {"black", Color::BLACK},   {"clear", Color::CLEAR},  {"grey", Color::GREY},
    {"gray", Color::GREY},   {"red", Color::RED},       {"green", Color::GREEN},  {"blue", Color::BLUE},
    {"cyan", {0, 1, 1}},     {"yellow", Color::YELLOW}, {"orange", {1, 0.65f, 0}}};

}  // namespace

std::optional<Color> Color::Parse(std::string_view _text) {
  for (const auto& [name, color] : NAMED) {
    if (name == _text) return color;
  }
  if (!_text.starts_with('#') || (_text.size() != 4 && _text.size() != 7 && _text.size() != 9)) return std::nullopt;

  // "#f80" has one digit per channel: 15/15, 8/15 and 0/15 give 1, 0.53 and 0. Alpha keeps its 1
  // unless the text has eight digits.
  const size_t width = _text.size() == 4 ? 1 : 2;
  float channels[] = {1, 1, 1, 1};
  for (size_t i = 0; 1 + i * width < _text.size(); ++i) {
    const char* digits = _text.data() + 1 + i * width;
    unsigned value = 0;
    // Parsing stops at the first character that is no hex digit, so falling short of the full
    // width rejects the text.
    if (std::from_chars(digits, digits + width, value, 16).ptr != digits + width) return std::nullopt;
    channels[i] = static_cast<float>(value) / (width == 1 ? 15.0f : 255.0f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex() const {
  const auto byte = [](float _channel) { return RoundToInt(Clamp01(_channel) * 255); };
  return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace engine
