#pragma once

#include "engine/ui/ui_component.h"

namespace engine {

// Cuts off, for drawing and for taps, whatever its children have outside the upright box around its rectangle.
class Mask : public UiComponent {
  void TakeRole(UiParts& _parts) override { _parts.mask = this; }

  BOOST_DESCRIBE_CLASS(Mask, (UiComponent), (), (), ())
};

}  // namespace engine
