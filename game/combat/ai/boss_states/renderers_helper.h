#pragma once

#include <span>

#include "engine/render/drawable.h"
#include "game/framework/foundation.h"

namespace Prototypes::Duvodoved::Gameplay {

// Lets a boss sink into the ground or climb out of a portal: while its parts are drawn only outside a mask, the
// mask hides whatever is below the ground line.
struct RenderersHelper {
  // For sprites, particles and trails. Anything else is reported and left as it is.
  static void SetMaskInteractionState(std::span<const Ref<Drawable>> _renderers, MaskInteraction _maskInteraction);
};

}  // namespace Prototypes::Duvodoved::Gameplay
