/*
 * Registers cameras as they are constructed and converts between world, viewport and screen
 * positions. GetSeenArea is the base of those conversions: a ground rectangle centred on the
 * camera's object, as tall as twice `size`. The viewport functions and GetView take that
 * rectangle, so a point lands alike through either.
 */
#include "engine/render/camera.h"

#include "engine/core/viewport.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

// Oldest first, with those of templates and of scenes still loading.
std::vector<Ref<Camera>> cameras;

}  // namespace

Camera::Camera() {
  std::erase_if(cameras, [](const Ref<Camera>& _camera) { return !_camera; });
  cameras.push_back(this);
}

Ref<Camera> Camera::GetMain() {
  const auto main = std::find_if(cameras.rbegin(), cameras.rend(), [](const Ref<Camera>& _camera) {
    return _camera && _camera->IsEnabled() && _camera->GetObject().IsActiveInHierarchy();
  });
  return main == cameras.rend() ? nullptr : *main;
}

float Camera::GetAspect() const { return Viewport::GetAspect(); }

Rect Camera::GetSeenArea() const {
  const Vec2 half(size * GetAspect(), size);
  return {ToGround(GetTransform().GetPosition()) - half, half * 2.0f};
}

Vec2 Camera::WorldToViewport(const Vec3& _world) const {
  const Rect area = GetSeenArea();
  return (ToGround(_world) - area.min) / area.size;
}

Vec2 Camera::WorldToScreen(const Vec3& _world) const { return WorldToViewport(_world) * Viewport::GetSize(); }

Vec3 Camera::ViewportToWorld(const Vec2& _viewport) const {
  const Rect area = GetSeenArea();
  return FromGround(area.min + area.size * _viewport);
}

Vec3 Camera::ScreenToWorld(const Vec2& _screen) const { return ViewportToWorld(_screen / Viewport::GetSize()); }

Matrix Camera::GetView() const {
  const Rect area = GetSeenArea();
  // With a size of 10 the area is 20 units tall, so a 720-pixel-high viewport gives 36 pixels to a
  // unit. The zero second column of the matrix drops world height.
  const float scale = Viewport::GetSize().y / area.size.y;
  return {glm::vec4(scale, 0, 0, 0), glm::vec4(0), glm::vec4(0, scale, 0, 0), glm::vec4(-area.min * scale, 0, 1)};
}

}  // namespace engine
