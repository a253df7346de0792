#pragma once

#include <vector>

#include "game/framework/foundation.h"

namespace Prototypes::Duvodoved::Gameplay {

// Ground that a fight needs to itself for a while, such as the line of an arena's fence or the mouth of a portal. What
// is strewn over the land steps aside from it until it is given back. Each claim belongs to an owner, and one whose
// owner is gone counts no longer.
class ClearedGround {
 public:
  struct Circle {
    Vec2 center;
    float radius = 0;
  };

  // Replaces what the owner claimed before.
  static void Claim(const Tracked& _owner, std::vector<Circle> _circles);
  static void Release(const Tracked& _owner);
  // Whether a thing of that reach, standing there, would cover claimed ground.
  static bool Covers(const Vec2& _point, float _reach);

  // After every claim and release.
  static inline Event<> OnChanged;

 private:
  struct Claimant {
    Ref<const Tracked> owner;
    std::vector<Circle> circles;
  };

  static inline std::vector<Claimant> claims;
};

}  // namespace Prototypes::Duvodoved::Gameplay
