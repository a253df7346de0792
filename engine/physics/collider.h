#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// A collider's shape as it lies on the ground plane, in world units.
struct Footprint {
  Vec2 center;
  Vec2 halfSize;      // Of a circle, its radius twice over.
  float radians = 0;  // From +x towards +z.
  bool isCircle = false;
};

// A shape on the ground plane that follows its transform; height plays no part. A solid one stands in the way of
// bodies, and with a Body on its object is that body's shape. A trigger stops nothing and senses solid colliders.
class Collider : public Component {
 public:
  bool IsTrigger() const { return isTrigger; }

  // In the object's own space.
  const Vec3& GetCenter() const { return center; }
  void SetCenter(const Vec3& _center) { center = _center; }

  virtual Footprint GetFootprint() const = 0;
  bool Contains(const Vec3& _worldPoint) const;

 private:
  friend class Physics;

  void OnEnable() override;
  void OnDisable() override;

  bool isTrigger = false;
  Vec3 center;
  size_t slot = 0;  // Its place in the simulation while it is enabled.
  BOOST_DESCRIBE_CLASS(Collider, (Component), (), (), (isTrigger, center))
};

// The radius grows with the larger of the object's scales along x and z.
class CircleCollider : public Collider {
 public:
  float GetRadius() const { return radius; }
  void SetRadius(float _radius) { radius = _radius; }

  Footprint GetFootprint() const override;

 private:
  float radius = 0.5f;
  BOOST_DESCRIBE_CLASS(CircleCollider, (Collider), (), (), (radius))
};

// The size is along the object's own x and z.
class BoxCollider : public Collider {
 public:
  const Vec2& GetSize() const { return size; }
  void SetSize(const Vec2& _size) { size = _size; }

  Footprint GetFootprint() const override;

 private:
  Vec2 size{1};
  BOOST_DESCRIBE_CLASS(BoxCollider, (Collider), (), (), (size))
};

}  // namespace engine
