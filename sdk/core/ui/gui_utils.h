#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {
class Label;
class Transform;
}  // namespace engine

namespace sdk {

struct GUIStyle {
  float fontSize;
  bool isBold;
  engine::Color textColor;
};

struct GUIStyles {
  static constexpr GUIStyle label_bold_24{.fontSize = 24, .isBold = true};
};

// An aid for debug overlays, which have no template to start from.
class GUIUtils {
 public:
  // Adds a label with an outline of one pixel to a canvas. The rectangle is measured from the parent's bottom left.
  static engine::Label& OutlinedLabel(engine::Transform& _parent, const engine::Rect& _rect, const std::string& _text,
                                      const GUIStyle& _style, const engine::Color& _outlineColor);
};

}  // namespace sdk
