/*
 * Keeps a body's simulated position apart from the one its transform shows, and links the body to
 * the simulation while it is enabled.
 */
#include "engine/physics/body.h"

#include "engine/physics/physics.h"
#include "engine/scene/transform.h"

namespace engine {

void Body::OnEnable() {
  previous = current = shown = ToGround(GetTransform().GetPosition());
  Physics::Add(*this);
}

void Body::OnDisable() { Physics::Remove(*this); }

void Body::NoticeTeleport() {
  const Vec2 position = ToGround(GetTransform().GetPosition());
  // Someone else wrote the transform, so all three positions jump and no motion is drawn from the
  // old place.
  if (position != shown) previous = current = shown = position;
}

void Body::Show(const Vec2& _position) {
  if (_position == shown) return;
  Transform& transform = GetTransform();
  transform.SetPosition({_position.x, transform.GetPosition().y, _position.y});
  // Read back instead of copying `_position`, as any rounding in the transform would otherwise
  // pass for a teleport.
  shown = ToGround(transform.GetPosition());
}

}  // namespace engine
