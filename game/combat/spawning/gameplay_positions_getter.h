#pragma once

#include <optional>
#include <vector>

#include "game/framework/foundation.h"

namespace Prototypes::Duvodoved::Gameplay {

class Player;

// Where things appear around the player, in proportion to the camera's view, and the rings and fans of the shooters.
// Angles are degrees from +x towards +z.
struct GameplayPositionsGetter {
  static constexpr float EXTRA_RADIUS_PERCENTAGE = 1.5f;

  static float CalculateDefaultRadius() { return CalculateOutOfCameraRadius(EXTRA_RADIUS_PERCENTAGE); }
  // That many times the camera's larger extent.
  static float CalculateOutOfCameraRadius(float _factor);

  // At height 0: just beyond the radius, or when it can be visible at 0.15 to 0.3 of it.
  static Vec3 GetRandomPositionAroundOrigin(const Transform& _origin, bool _canBeVisible,
                                            std::optional<float> _radius = {});
  // On the ground plane. The distance is uniform, not the area.
  static Vec2 RandomPointInAnnulus(const Vec2& _origin, float _minRadius, float _maxRadius);
  // At height 0, within a cone around the way that the player has mostly been going.
  static Vec3 GetPosInPlayerMovingCone(const Player& _player, float _coneAngle, std::optional<float> _radius = {});

  // Evenly around a full circle, the first along +x.
  static std::vector<Vec3> GetPositionsAroundOrigin(const Vec3& _center, float _radius, int _count);
  // At height 0, from edge to edge of an arc that faces the target. A single one lies in its middle.
  static std::vector<Vec3> GetCircularPositionsForAngle(const Vec3& _origin, const Vec3& _target, int _count,
                                                        float _totalAngle, float _radius);
};

}  // namespace Prototypes::Duvodoved::Gameplay
