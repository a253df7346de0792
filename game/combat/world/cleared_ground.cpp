/*
 * Keeps one static list of claimed circles for the whole game. Claim and Release also drop entries
 * whose owner is gone, and raise OnChanged last, so that a listener can call Covers at once.
 */
#include "game/combat/world/cleared_ground.h"

namespace Prototypes::Duvodoved::Gameplay {

void ClearedGround::Claim(const Tracked& _owner, std::vector<Circle> _circles) {
  std::erase_if(claims, [&](const Claimant& _claim) { return !_claim.owner || _claim.owner == &_owner; });
  claims.push_back({&_owner, std::move(_circles)});
  OnChanged.Raise();
}

void ClearedGround::Release(const Tracked& _owner) {
  std::erase_if(claims, [&](const Claimant& _claim) { return !_claim.owner || _claim.owner == &_owner; });
  OnChanged.Raise();
}

bool ClearedGround::Covers(const Vec2& _point, float _reach) {
  for (const Claimant& claim : claims) {
    if (!claim.owner) continue;
    for (const Circle& circle : claim.circles) {
      // Compares squares to spare a root. With radius 2 and reach 1, a point 2.9 away is covered
      // and one exactly 3 away is not.
      const float apart = circle.radius + _reach;
      const Vec2 offset = _point - circle.center;
      if (glm::dot(offset, offset) < apart * apart) return true;
    }
  }
  return false;
}

}  // namespace Prototypes::Duvodoved::Gameplay
