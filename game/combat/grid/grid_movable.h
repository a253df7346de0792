#pragma once

#include "game/framework/foundation.h"

namespace Prototypes::Duvodoved::Gameplay {

BOOST_DEFINE_ENUM_CLASS(MovableType, None, Moving, Obstacle)

// Anything that the grid keeps track of. The grid holds it by pointer, so it must leave the grid when it is disabled.
struct IGridMovable {
  virtual ~IGridMovable() = default;

  virtual MovableType GetMovableType() const = 0;
  virtual Transform& GetMovableTransform() const = 0;
  // What the typed queries test and hand out.
  virtual Component& GetOwnerComponent() = 0;
  virtual void SetDebugModeState(bool _enabled) = 0;
};

}  // namespace Prototypes::Duvodoved::Gameplay
