#pragma once

#include "game/framework/core/singleton.h"

namespace engine {
class Camera;
}

namespace Prototypes {

// How much of the ground the run's camera sees. The bounds are relative to the camera, and their "Y" is the world's z.
class CameraBounds : public Singleton<CameraBounds> {
 public:
  // From the camera's size and the window's shape.
  void UpdateBounds();

  float GetHExtent() const { return horzExtent; }
  float GetVExtent() const { return vertExtent; }
  float GetMinX() const { return -horzExtent; }
  float GetMaxX() const { return horzExtent; }
  float GetMinY() const { return -vertExtent; }
  float GetMaxY() const { return vertExtent; }

  // The part that the HUD leaves free.
  float GetSafeMinX() const { return GetMinX() + 2; }
  float GetSafeMaxX() const { return GetMaxX() - 2; }
  float GetSafeMinY() const { return GetMinY() + 2.5f; }
  float GetSafeMaxY() const { return GetMaxY() - 5; }

  bool IsPositionOutOfScreen(const Vec3& _position) const { return IsPositionOffScreen(_position, 0); }
  // Asks the camera itself rather than the stored bounds.
  bool IsPositionOffScreen(const Vec3& _position) const;
  // With the bounds grown on every side by that fraction of their half size.
  bool IsPositionOffScreen(const Vec3& _position, float _extraOffscreenOffsetPercentage) const;

  // Clamps an offset from the camera into the safe part.
  Vec3 GetPositionOnEdge(const Vec3& _toTarget) const;
  // Points inwards from the edge that the position lies beyond, sides first; zero inside the view.
  Vec3 GetScreenEdgeNormal(const Vec3& _position) const;

 private:
  void OnCreate() override;

  Ref<Camera> m_cam;
  float vertExtent = 0;
  float horzExtent = 0;
  BOOST_DESCRIBE_CLASS(CameraBounds, (Singleton), (), (), ())
};

}  // namespace Prototypes
