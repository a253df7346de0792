#pragma once

#include <string>

#include "game/framework/time/timer.h"

namespace engine {
class Collider;
}  // namespace engine

namespace Prototypes::Duvodoved::Gameplay {

// The rule of everything that hurts the player by touch: at most once for each cooldown, and never during the pause,
// through which contacts go on.
class ContactDamage {
 public:
  explicit ContactDamage(std::string _debugIdentifier = {}) : cooldownTimer(std::move(_debugIdentifier)) {}

  bool IsAttackAllowed() const;
  void TryHurtPlayer(Collider& _other, int _damage, float _cooldownSeconds);

 private:
  PausableTimer cooldownTimer;
};

}  // namespace Prototypes::Duvodoved::Gameplay
