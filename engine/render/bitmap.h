#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

// A colour as it is stored and blended. The channels are premultiplied by alpha, so that smoothing never drags the
// colour of a transparent pixel into an edge.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  static Pixel From(const Color& _color) {
    const float alpha = Clamp01(_color.a) * 255;
    const auto channel = [&](float _value) { return static_cast<std::uint8_t>(Clamp01(_value) * alpha + 0.5f); };
    return {channel(_color.r), channel(_color.g), channel(_color.b), channel(1)};
  }
  // White at this coverage, as for a glyph.
  static Pixel White(std::uint8_t _alpha) { return {_alpha, _alpha, _alpha, _alpha}; }

  Color ToColor() const;
  bool operator==(const Pixel&) const = default;
};

// A rectangle of pixels in memory, row by row from the top. A new one is transparent.
struct Bitmap {
  Bitmap() = default;
  explicit Bitmap(glm::ivec2 _size) : size(_size), pixels(static_cast<size_t>(_size.x) * _size.y) {}

  Pixel& At(int _x, int _y) { return pixels[static_cast<size_t>(_y) * size.x + _x]; }
  const Pixel& At(int _x, int _y) const { return pixels[static_cast<size_t>(_y) * size.x + _x]; }

  // As it would look over black. Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& _file) const;
  // The same, but with its transparency.
  void SaveTransparentPng(const std::filesystem::path& _file) const;

  glm::ivec2 size;
  std::vector<Pixel> pixels;
};

}  // namespace engine
