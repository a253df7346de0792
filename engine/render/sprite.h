#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {

class ContentNode;
class Picture;

// The borders of a picture that keep their size when it is stretched, in the picture's own units.
struct Slices {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool IsEmpty() const { return *this == Slices(); }
  bool operator==(const Slices&) const = default;
};

// Names one SVG picture under content/, or none. It is as cheap to copy as a pointer and never dangles. The picture is
// rasterised only when it is drawn, at the size at which it is shown.
class Sprite {
 public:
  // Picture units to one world unit. In the interface a picture unit is a reference pixel.
  static constexpr float UNITS_PER_WORLD_UNIT = 128;

  Sprite() = default;

  // Such as "art/hero/idle". Throws ContentError for a missing or broken file.
  static Sprite Load(const std::string& _path);
  // The same from a field, where an empty value means no picture.
  static Sprite FromContent(const ContentNode& _node);

  explicit operator bool() const { return picture != nullptr; }
  bool operator==(const Sprite&) const = default;

  // Each is empty or zero when there is no picture.
  std::string GetPath() const;
  // The last step of the path.
  std::string GetName() const;
  Vec2 GetNativeSize() const;
  Vec2 GetWorldSize() const { return GetNativeSize() / UNITS_PER_WORLD_UNIT; }
  Slices GetSlices() const;

  // For the renderer. Null when there is none.
  Picture* GetPicture() const { return picture; }

 private:
  explicit Sprite(Picture& _picture) : picture(&_picture) {}

  Picture* picture = nullptr;
};

}  // namespace engine
