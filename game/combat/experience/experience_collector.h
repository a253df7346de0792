#pragma once

#include "game/framework/foundation.h"

namespace Prototypes::Duvodoved::Gameplay {

// Whoever gems and rewards fly to, once they are near enough.
struct IExperienceCollector {
  virtual ~IExperienceCollector() = default;

  virtual Transform& GetTransform() const = 0;
  virtual float GetExperienceSquaredCollectionDistance() const = 0;
};

}  // namespace Prototypes::Duvodoved::Gameplay
