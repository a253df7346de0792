#pragma once

#include <deque>
#include <limits>

#include "game/framework/foundation.h"

namespace Prototypes::Duvodoved::Gameplay {

// One hit, on an enemy, the player or an obstacle.
struct Damage {
  static constexpr int FORCED_KILL_DAMAGE_AMT = std::numeric_limits<int>::max();

  static Damage ForcedKill() { return {.DamageAmount = FORCED_KILL_DAMAGE_AMT}; }

  int DamageAmount = 0;
  bool CriticalHit = false;
  Vec3 HitPoint{0};
  float Knockback = 0;
};

// The hits that have arrived and are not yet applied, oldest first. Anyone appends; one consumer drains.
class DamageTaker : public Tracked {
 public:
  void Add(const Damage& _damage) { damages.push_back(_damage); }
  int GetCount() const { return static_cast<int>(damages.size()); }
  void Clear() { damages.clear(); }

  Damage TakeOldest() {
    const Damage oldest = damages.front();
    damages.pop_front();
    return oldest;
  }

 private:
  std::deque<Damage> damages;
};

}  // namespace Prototypes::Duvodoved::Gameplay
