/*
 * Holds half the height and half the width of the camera's view, worked out on creation and again
 * when the aspect ratio changes. The edge tests compare a position's offset from this object with
 * those two numbers.
 */
#include "game/framework/camera/camera_bounds.h"

#include "engine/core/viewport.h"
#include "engine/render/camera.h"
#include "game/framework/ui/sizing/aspect_ratio_change_detector.h"

namespace Prototypes {

void CameraBounds::OnCreate() {
  Singleton::OnCreate();
  m_cam = GetComponent<Camera>();
  if (!m_cam) m_cam = Camera::GetMain();
  UpdateBounds();
  // A window can be resized mid-run; enemies would then appear, and shots vanish, in plain view.
  AspectRatioChangeDetector::AddListener({this, &CameraBounds::UpdateBounds});
}

void CameraBounds::UpdateBounds() {
  vertExtent = m_cam->GetSize();
  // A camera size of 10 at an aspect of 1.5 gives a horzExtent of 15, so the view is 30 wide and
  // 20 high.
  horzExtent = vertExtent * Viewport::GetAspect();
}

bool CameraBounds::IsPositionOffScreen(const Vec3& _position) const {
  const Vec2 point = m_cam->WorldToViewport(_position);
  return point.x < 0 || point.x > 1 || point.y < 0 || point.y > 1;
}

bool CameraBounds::IsPositionOffScreen(const Vec3& _position, float _extraOffscreenOffsetPercentage) const {
  const Vec3 offset = glm::abs(_position - GetTransform().GetPosition());
  // With a horzExtent of 15 and an offset of 0.2, a position counts as off screen beyond 18.
  const float growth = 1 + _extraOffscreenOffsetPercentage;
  return offset.x > horzExtent * growth || offset.z > vertExtent * growth;
}

// With a horzExtent of 15, an x of 20 becomes 13. The result's y is 0 whatever came in.
Vec3 CameraBounds::GetPositionOnEdge(const Vec3& _toTarget) const {
  // Not std::clamp: in a very narrow window the safe bounds cross.
  return {std::min(std::max(_toTarget.x, GetSafeMinX()), GetSafeMaxX()), 0,
          std::min(std::max(_toTarget.z, GetSafeMinY()), GetSafeMaxY())};
}

Vec3 CameraBounds::GetScreenEdgeNormal(const Vec3& _position) const {
  const Vec3 offset = _position - GetTransform().GetPosition();
  if (offset.x < GetMinX()) return RIGHT;
  if (offset.x > GetMaxX()) return -RIGHT;
  if (offset.z < GetMinY()) return FORWARD;
  if (offset.z > GetMaxY()) return -FORWARD;
  return {};
}

}  // namespace Prototypes
