/*
 * Projects circles and boxes onto the ground plane, afresh from the transform at each call, and
 * tests points against the result. Enabling and disabling a collider enters it into the simulation
 * and takes it out.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

// The matrix's columns 0 and 2 are the object's x and z axes in the world, so their lengths are
// the scales.
Vec2 GroundScale(const Matrix& _world) { return {glm::length(Vec3(_world[0])), glm::length(Vec3(_world[2]))}; }

}  // namespace

bool Collider::Contains(const Vec3& _worldPoint) const {
  const Footprint footprint = GetFootprint();
  const Vec2 offset = ToGround(_worldPoint) - footprint.center;
  if (footprint.isCircle) return glm::length(offset) <= footprint.halfSize.x;
  // The offset is measured along the box's own axes. At a quarter turn `along` is (0, 1), so an
  // offset of (0, 2) counts as 2 against halfSize.x.
  const Vec2 along{std::cos(footprint.radians), std::sin(footprint.radians)};
  return std::abs(glm::dot(offset, along)) <= footprint.halfSize.x &&
         std::abs(glm::dot(offset, Vec2(-along.y, along.x))) <= footprint.halfSize.y;
}

void Collider::OnEnable() { Physics::Add(*this); }

void Collider::OnDisable() { Physics::Remove(*this); }

Footprint CircleCollider::GetFootprint() const {
  const Vec2 scale = GroundScale(GetTransform().GetWorldMatrix());
  return {.center = ToGround(GetTransform().ToWorld(GetCenter())),
          .halfSize = Vec2(radius * std::max(scale.x, scale.y)),
          .isCircle = true};
}

Footprint BoxCollider::GetFootprint() const {
  const Matrix& world = GetTransform().GetWorldMatrix();
  return {.center = ToGround(GetTransform().ToWorld(GetCenter())),
          .halfSize = size * GroundScale(world) / 2.0f,
          .radians = std::atan2(world[0].z, world[0].x)};
}

}  // namespace engine
