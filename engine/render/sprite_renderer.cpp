/*
 * Places a picture by its object's transform and draws it stretched, sliced or tiled. Draw and
 * GetBounds both start from GetLocalRect and Mirror, so what is culled matches what is drawn.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

// In local units, far below a pixel. Tiled sprites are laid edge to edge, and rounding must not open a crack.
constexpr float TILED_OVERLAP = 0.0005f;

}  // namespace

Rect SpriteRenderer::GetBounds() const {
  const Transform& transform = GetTransform();
  // A differing stamp means that the transform has moved, or that Reshaped has set the kept one to
  // 0.
  if (const std::uint64_t stamp = transform.GetWorldStamp(); stamp != boundsStamp) {
    bounds = Mirror(Affine::OnGround(transform.GetWorldMatrix())).Enclose(GetLocalRect());
    boundsStamp = stamp;
  }
  return bounds;
}

void SpriteRenderer::Draw(DrawList& _list) {
  _list.Place(Mirror(_list.ToScreen(GetTransform().GetWorldMatrix())));
  const Rect rect = GetLocalRect();
  const Paint paint(color, shader);
  switch (mode) {
    case SpriteMode::Stretched:
      return _list.AddSprite(rect, sprite, paint);
    case SpriteMode::Sliced:
      return _list.AddSliced(rect, sprite, 1 / Sprite::UNITS_PER_WORLD_UNIT, paint);
    case SpriteMode::Tiled:
      // Only the left and bottom edges move outwards: the size grows by as much as the corner
      // shifts.
      return _list.AddTiled({rect.min - TILED_OVERLAP, rect.size + TILED_OVERLAP}, sprite, sprite.GetWorldSize(),
                            paint);
  }
}

Affine SpriteRenderer::Mirror(Affine _placement) const {
  // The origin stays, and GetLocalRect puts the pivot there, so the picture turns over about its
  // pivot.
  if (flipX) _placement.x = -_placement.x;
  if (flipY) _placement.y = -_placement.y;
  return _placement;
}

Rect SpriteRenderer::GetLocalRect() const {
  const Vec2 extent = GetSize();
  // A size of 2 by 1 with the pivot (0.5, 0) spans x from -1 to 1 and y from 0 to 1.
  return {-pivot * extent, extent};
}

}  // namespace engine
