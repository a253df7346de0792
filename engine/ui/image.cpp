/*
 * Picks the way to paint a rectangle from the mode and the sprite, after shrinking it to the
 * picture's shape if asked. Filled is tested first because it also works without a sprite, on the
 * atlas's white region. A partial fill cuts the rectangle and the texture by the same share, so
 * the picture is uncovered rather than squeezed.
 */
#include "engine/ui/image.h"

#include "engine/render/draw_list.h"
#include "engine/render/textures/atlas.h"

namespace engine {
namespace {

// Where a ray from the middle of the unit square leaves it, after that many eighths of a turn from the top.
Vec2 PointOnRim(float _eighths) {
  // Dividing by the longer side pushes the ray out to the square's edge: 0 gives (0.5, 1), the
  // middle of the top, and 1 gives the corner (1, 1).
  const Vec2 ray(std::sin(_eighths * PI / 4), std::cos(_eighths * PI / 4));
  return 0.5f + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
}

}  // namespace

void Image::SetNativeSize() {
  if (sprite) GetUi().SetSize(sprite.GetNativeSize());
}

void Image::Draw(DrawList& _list, const Color& _tint) const {
  const Rect rect = GetPictureRect();
  if (rect.size.x <= 0 || rect.size.y <= 0 || !_list.MayShow(rect)) return;

  const Color shown = GetColor() * _tint;
  if (mode == ImageMode::Filled) {
    DrawFilled(_list, rect, shown);
  } else if (!sprite) {
    _list.AddRect(rect, shown);
  } else if (mode == ImageMode::Tiled) {
    _list.AddTiled(rect, sprite, sprite.GetNativeSize() * pictureScale, shown);
  } else if (mode == ImageMode::Sliced || (mode == ImageMode::Auto && !keepAspect && !sprite.GetSlices().IsEmpty())) {
    _list.AddSliced(rect, sprite, pictureScale, shown);
  } else {
    _list.AddSprite(rect, sprite, shown);
  }
}

Rect Image::GetPictureRect() const {
  const Rect& rect = GetUi().GetRect();
  if (!keepAspect || !sprite) return rect;
  // The smaller ratio wins: a 50 by 50 picture in a 200 by 100 rectangle has ratios 4 and 2, and
  // becomes 100 by 100 in the middle.
  const Vec2 room = rect.size / sprite.GetNativeSize();
  const Vec2 size = sprite.GetNativeSize() * std::min(room.x, room.y);
  return {rect.Center() - size / 2.0f, size};
}

void Image::DrawFilled(DrawList& _list, const Rect& _rect, const Color& _color) const {
  const float amount = Clamp01(fillAmount);
  if (amount == 0) return;
  const TextureRegion region = sprite ? _list.GetRegion(sprite, _rect.size) : Atlas::GetWhite();

  if (fillFrom == FillFrom::Clockwise) {
    const auto corner = [&](const Vec2& _at) {
      return Vertex{_rect.min + _rect.size * _at, region.At(_at), DrawList::ToVertexColor(_color)};
    };
    // A quarter of the picture at a time; each has one corner of it halfway along its rim.
    const float end = amount * 8;
    // An amount of 0.3 ends at 2.4 eighths: one full quarter, then a piece from 2 to 2.4 whose
    // last two corners coincide, making it a triangle.
    for (float start = 0; start < end; start += 2) {
      _list.AddQuad({corner(Vec2(0.5f)), corner(PointOnRim(start)), corner(PointOnRim(std::min(start + 1, end))),
                     corner(PointOnRim(std::min(start + 2, end)))},
                    *region.texture);
    }
    return;
  }

  Vec2 min(0);
  Vec2 max(1);
  const int axis = fillFrom == FillFrom::Left || fillFrom == FillFrom::Right ? 0 : 1;
  if (fillFrom == FillFrom::Left || fillFrom == FillFrom::Bottom) {
    max[axis] = amount;
  } else {
    // Growing from the right or the top keeps the far end: 0.25 from the right covers 0.75 to 1.
    min[axis] = 1 - amount;
  }
  _list.AddQuad({_rect.min + _rect.size * min, _rect.size * (max - min)}, region.Crop(min, max), _color);
}

}  // namespace engine
