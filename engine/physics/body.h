#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// Moves its object over the ground plane by a velocity that persists, sliding along whatever the one solid collider on
// that object meets. Writing the transform teleports it. Inside a physics step the transform holds the true position;
// for the rest of the frame it lies between the last two, so that the motion looks even at any frame rate.
class Body : public Component {
 public:
  // In units a second; y is ignored. A wall does not change it.
  const Vec3& GetVelocity() const { return velocity; }
  void SetVelocity(const Vec3& _velocity) { velocity = _velocity; }

 private:
  friend class Physics;

  void OnEnable() override;
  void OnDisable() override;

  void NoticeTeleport();
  void Show(const Vec2& _position);

  Vec3 velocity;
  Vec2 previous;
  Vec2 current;
  Vec2 shown;  // What the transform read when this body last wrote it.
  Vec2 travel;
  size_t slot = 0;
  BOOST_DESCRIBE_CLASS(Body, (Component), (), (), (velocity))
};

}  // namespace engine
