#pragma once

#include "game/combat/damage/damage.h"

namespace Prototypes::Duvodoved::Gameplay {

// Anything that can be hit: the player, an enemy or a damaging obstacle.
struct IAttackable {
  virtual ~IAttackable() = default;

  virtual bool IsAlive() const = 0;
  virtual Transform& GetTransform() const = 0;
  virtual void OnHit(Damage _damage) = 0;
  // Where to aim, in the world.
  virtual Vec3 GetColliderPosition() const = 0;
};

}  // namespace Prototypes::Duvodoved::Gameplay
