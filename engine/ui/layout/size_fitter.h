#pragma once

#include "engine/ui/ui_component.h"

namespace engine {

// Gives its object the width or height that its layout group or label asks for. It grows away from its pivot.
class SizeFitter : public UiComponent {
 public:
  bool Fits(int _axis) const { return _axis == 0 ? width : height; }
  void Fit(int _axis) const;

 private:
  void TakeRole(UiParts& _parts) override { _parts.sizeFitter = this; }

  bool width = false;
  bool height = false;
  BOOST_DESCRIBE_CLASS(SizeFitter, (UiComponent), (), (), (width, height))
};

}  // namespace engine
