#pragma once

#include <span>

#include "engine/render/drawable.h"
#include "game/framework/foundation.h"

namespace Prototypes::Duvodoved::Gameplay {

struct RenderersHelper {
  // For sprites, particles and trails. Anything else is reported and left as it is.
  static void SetMaskInteractionState(std::span<const Ref<Drawable>> _renderers, MaskInteraction _maskInteraction);
};

}  // namespace Prototypes::Duvodoved::Gameplay
