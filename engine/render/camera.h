#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// Shows the ground around its object, orthographically and from straight above however the object is turned. Screen
// positions are reference pixels; viewport positions run from (0, 0) at the bottom left to (1, 1).
class Camera : public Component {
 public:
  static constexpr Color DEFAULT_BACKGROUND{0.165f, 0.129f, 0.251f};

  Camera();

  // The newest enabled camera on an active object, even before its hooks have run. Empty when there is none, and then
  // only the interface is drawn.
  static Ref<Camera> GetMain();

  // Half the height of the view, in world units.
  float GetSize() const { return size; }
  void SetSize(float _size) { size = _size; }
  float GetAspect() const;

  const Color& GetBackground() const { return background; }

  // On the ground plane: x and z of the world.
  Rect GetSeenArea() const;

  Vec2 WorldToViewport(const Vec3& _world) const;
  Vec2 WorldToScreen(const Vec3& _world) const;
  // Both give a point at height 0.
  Vec3 ViewportToWorld(const Vec2& _viewport) const;
  Vec3 ScreenToWorld(const Vec2& _screen) const;

  // WorldToScreen as a matrix, for DrawList::SetView.
  Matrix GetView() const;

 private:
  float size = 10;
  Color background = DEFAULT_BACKGROUND;
  BOOST_DESCRIBE_CLASS(Camera, (Component), (), (), (size, background))
};

}  // namespace engine
