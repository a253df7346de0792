/*
 * Computes places on the ground plane, whose axes are x and z, without keeping any state. The
 * random helpers scatter single points, falling back to a radius scaled from the camera when none
 * is given, while the last two methods space a fixed count of points evenly by angle. Directions
 * become degrees in AngleOf and turn back into positions in Offset, so the two must keep the same
 * axes and sense of rotation.
 */
#include "game/combat/spawning/gameplay_positions_getter.h"

#include "game/combat/player/player.h"
#include "game/framework/camera/camera_bounds.h"

namespace Prototypes::Duvodoved::Gameplay {

namespace {

// Height is ignored: +x gives 0, +z gives 90 and -z gives -90.
float AngleOf(const Vec3& _direction) { return glm::degrees(std::atan2(_direction.z, _direction.x)); }

Vec3 Offset(float _degrees, float _radius) {
  return _radius * Vec3(std::cos(glm::radians(_degrees)), 0, std::sin(glm::radians(_degrees)));
}

Vec3 OnGround(const Vec3& _position) { return {_position.x, 0, _position.z}; }

}  // namespace

float GameplayPositionsGetter::CalculateOutOfCameraRadius(float _factor) {
  const Ref<CameraBounds> bounds = CameraBounds::Instance();
  return std::max(bounds->GetHExtent(), bounds->GetVExtent()) * _factor;
}

Vec3 GameplayPositionsGetter::GetRandomPositionAroundOrigin(const Transform& _origin, bool _canBeVisible,
                                                            std::optional<float> _radius) {
  // For a radius of 15 the ring runs from 2.25 to 4.5 when visible, else from 15 to 15.15.
  const Vec2 ring =
      (_radius ? *_radius : CalculateDefaultRadius()) * (_canBeVisible ? Vec2(0.15f, 0.3f) : Vec2(1, 1.01f));
  return FromGround(RandomPointInAnnulus(ToGround(_origin.GetPosition()), ring.x, ring.y));
}

Vec2 GameplayPositionsGetter::RandomPointInAnnulus(const Vec2& _origin, float _minRadius, float _maxRadius) {
  // Normalizing drops the random length and keeps just the angle, so the distance can be drawn
  // separately.
  const Vec2 direction = Normalized(Random::InsideUnitCircle());
  const float distance = Random::Range(_minRadius, _maxRadius);
  const float actual = glm::length(direction * distance);
  // Rounding can leave the point slightly inside the minimum. That is only logged, and the point
  // is still returned.
  if (actual < _minRadius) Logger::Log(fmt::format("{} non wanted {}", distance, actual));
  return _origin + direction * distance;
}

Vec3 GameplayPositionsGetter::GetPosInPlayerMovingCone(const Player& _player, float _coneAngle,
                                                       std::optional<float> _radius) {
  // The cone angle is the full width: 60 allows up to 30 degrees to either side.
  const float angle = AngleOf(_player.GetAvgHeading()) + Random::Range(-_coneAngle / 2, _coneAngle / 2);
  return OnGround(_player.GetTransform().GetPosition()) + Offset(angle, _radius ? *_radius : CalculateDefaultRadius());
}

std::vector<Vec3> GameplayPositionsGetter::GetPositionsAroundOrigin(const Vec3& _center, float _radius, int _count) {
  std::vector<Vec3> positions;
  // Four points lie at 0, 90, 180 and 270 degrees. The center's height is kept, and a count of 0
  // gives an empty list.
  for (int i = 0; i < _count; ++i) positions.push_back(_center + Offset(360.0f / _count * i, _radius));
  return positions;
}

std::vector<Vec3> GameplayPositionsGetter::GetCircularPositionsForAngle(const Vec3& _origin, const Vec3& _target,
                                                                        int _count, float _totalAngle, float _radius) {
  const float middle = AngleOf(Normalized(_target - _origin));
  std::vector<Vec3> positions;
  for (int i = 0; i < _count; ++i) {
    // Runs from -0.5 to 0.5, so three points over 90 degrees lie at -45, 0 and 45 from the middle.
    // The check also avoids dividing by zero for a single point. With 360 degrees the first and
    // last points coincide.
    const float along = _count > 1 ? static_cast<float>(i) / (_count - 1) - 0.5f : 0;
    positions.push_back(OnGround(_origin) + Offset(middle + _totalAngle * along, _radius));
  }
  return positions;
}

}  // namespace Prototypes::Duvodoved::Gameplay
