/*
 * Draws outlines as closed loops of thin lines lying flat on the ground. Each shape is reduced to
 * corners around its centre, and one helper places and joins them.
 */
#include "game/devtools/helpers/gizmos.h"

#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <span>

#include "engine/render/draw_list.h"

namespace Prototypes {
namespace {

constexpr float LINE_WIDTH = 0.03f;
constexpr float PIVOT_RADIUS = 0.1f;

// The corners are on the ground plane, measured from the centre.
void DrawLoop(DrawList& _list, const Vec3& _center, std::span<const Vec2> _corners, const Color& _color) {
  // The quarter turn about x lays the list's flat plane onto the ground.
  _list.Place(glm::translate(Matrix(1), _center) * glm::mat4_cast(Euler(90, 0, 0)));
  for (size_t i = 0; i < _corners.size(); ++i) {
    // The modulo joins the last corner to the first.
    _list.AddLine(_corners[i], _corners[(i + 1) % _corners.size()], LINE_WIDTH, Paint(_color));
  }
}

}  // namespace

void Gizmos::DrawWireSphere(DrawList& _list, const Vec3& _center, float _radius, const Color& _color) {
  // 24 corners put one every 15 degrees.
  std::array<Vec2, 24> corners;
  for (size_t i = 0; i < corners.size(); ++i) {
    const float angle = 2 * PI * static_cast<float>(i) / corners.size();
    corners[i] = Vec2(std::cos(angle), std::sin(angle)) * _radius;
  }
  DrawLoop(_list, _center, corners, _color);
}

void Gizmos::DrawWireBox(DrawList& _list, const Vec3& _center, const Vec3& _size, const Color& _color) {
  const Vec2 half = ToGround(_size) / 2.0f;
  // Corners go round the edge in order. A ground size of 4 by 2 gives (-2, -1), (2, -1), (2, 1),
  // (-2, 1).
  DrawLoop(_list, _center, std::array{-half, Vec2(half.x, -half.y), half, Vec2(-half.x, half.y)}, _color);
}

void PivotMarker::DrawGizmo(DrawList& _list) const {
  Gizmos::DrawWireSphere(_list, GetTransform().GetPosition(), PIVOT_RADIUS, Color::RED);
}

}  // namespace Prototypes
