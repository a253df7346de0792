#pragma once

#include <optional>

#include "engine/ui/ui_component.h"

namespace engine {

// Overrides what an object asks of the layout group that it is in, or of its size fitter.
class LayoutElement : public UiComponent {
 public:
  // An ignored object keeps its own place and takes no room.
  bool IsIgnored() const { return ignore; }

  // Each of these is along x (0) or y (1).
  std::optional<float> GetPreferred(int _axis) const { return _axis == 0 ? width : height; }
  float GetMin(int _axis) const { return _axis == 0 ? minWidth : minHeight; }
  // Its weight when spare room is shared out.
  float GetFlex(int _axis) const { return _axis == 0 ? flexWidth : flexHeight; }

 private:
  void TakeRole(UiParts& _parts) override { _parts.element = this; }

  bool ignore = false;
  std::optional<float> width;
  std::optional<float> height;
  float minWidth = 0;
  float minHeight = 0;
  float flexWidth = 0;
  float flexHeight = 0;
  BOOST_DESCRIBE_CLASS(LayoutElement, (UiComponent), (), (),
                       (ignore, width, height, minWidth, minHeight, flexWidth, flexHeight))
};

}  // namespace engine
