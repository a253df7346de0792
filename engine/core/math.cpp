/*
 * Converts between quaternions and angles in degrees, which glm takes in radians. Euler and
 * ToEuler share one turn order and must change together.
 */
#include "engine/core/math.h"

namespace engine {

Quat AngleAxis(float _degrees, const Vec3& _axis) {
  const Vec3 axis = Normalized(_axis);
  return axis == Vec3(0) ? Quat() : glm::angleAxis(glm::radians(_degrees), axis);
}

Quat Euler(const Vec3& _degrees) {
  const Vec3 angles = glm::radians(_degrees);
  return glm::angleAxis(angles.y, UP) * glm::angleAxis(angles.x, RIGHT) * glm::angleAxis(angles.z, FORWARD);
}

Vec3 ToEuler(const Quat& _rotation) {
  const glm::mat3 axes = glm::mat3_cast(_rotation);
  // In that order local +z ends at (sin y cos x, -sin x, cos y cos x), so its length on the ground
  // is cos x.
  const float level = std::hypot(axes[2].x, axes[2].z);
  Vec3 angles(std::atan2(-axes[2].y, level), 0, 0);
  if (level > 1e-4f) {
    angles.y = std::atan2(axes[2].x, axes[2].z);
    angles.z = std::atan2(axes[0].y, axes[1].y);
  } else {
    // Looking straight up or down, as every flat sprite does: y and z turn about one axis, and y takes all of it.
    angles.y = std::atan2(-axes[0].z, axes[0].x);
  }
  // Turns -90 into 270, while 90 becomes 450 and then 90 again.
  return glm::mod(glm::degrees(angles) + 360.0f, 360.0f);
}

Quat LookRotation(const Vec3& _forward, const Vec3& _up) {
  const Vec3 forward = Normalized(_forward);
  if (forward == Vec3(0)) return {};
  Vec3 right = Normalized(glm::cross(_up, forward));
  // `_up` is zero or parallel to forward, so an axis well away from forward replaces it.
  if (right == Vec3(0)) right = Normalized(glm::cross(std::abs(forward.z) < 0.9f ? FORWARD : UP, forward));
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

float AngleBetween(const Vec3& _a, const Vec3& _b) {
  const float lengths = std::sqrt(SqrLength(_a) * SqrLength(_b));
  // Rounding can push the cosine just past 1, where acos gives NaN.
  return lengths < 1e-15f ? 0 : glm::degrees(std::acos(std::clamp(glm::dot(_a, _b) / lengths, -1.0f, 1.0f)));
}

}  // namespace engine
