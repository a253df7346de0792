/*
 * Turns rectangles, lines and sprites into vertices, indices and batches that a device can draw in
 * order. The Add functions build quads in local units; `placement` carries them to screen
 * positions, where they are cut to the innermost clip and around the holes. AddFan is the common
 * end of these paths and starts a new batch when the texture changes. The view, placement, clips
 * and holes act on shapes at the moment they are added, so they must be set beforehand. Batches
 * point to their textures without owning them.
 */
#include "engine/render/draw_list.h"

#include "engine/core/viewport.h"
#include "engine/render/textures/atlas.h"
#include "engine/render/textures/picture.h"

namespace engine {
namespace {

// In window pixels. Finer tiles could not be told apart, and there would be no end of them.
constexpr float MIN_TILE_SIDE = 2;

// Positive beyond the side, zero or less within it. The normal need not have unit length: callers
// use the sign, or a ratio of two distances in which the length cancels out.
float DistanceOutside(const Vertex& _vertex, const HalfPlane& _side) {
  return glm::dot(_vertex.position, _side.normal) - _side.limit;
}

Vertex Between(const Vertex& _from, const Vertex& _to, float _t) {
  const auto mix = [&](float _a, float _b) { return static_cast<std::uint8_t>(glm::mix(_a, _b, _t) + 0.5f); };
  const Pixel& a = _from.color;
  const Pixel& b = _to.color;
  return {_from.position + (_to.position - _from.position) * _t,
          _from.uv + (_to.uv - _from.uv) * _t,
          {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)}};
}

struct Halves {
  std::vector<Vertex> inside;
  std::vector<Vertex> outside;
};

// Walks the edges of a convex polygon and puts each crossing into both halves, so that the two
// pieces share their cut. Distances of -1 and 3 put the crossing at -1 / (-1 - 3) = 0.25 of the
// way. A corner exactly on the line counts as inside. A half may end up with fewer than three
// corners, which AddFan later drops.
Halves Split(std::span<const Vertex> _polygon, const HalfPlane& _side) {
  Halves halves;
  for (size_t i = 0; i < _polygon.size(); ++i) {
    const Vertex& from = _polygon[i];
    const Vertex& to = _polygon[(i + 1) % _polygon.size()];
    const float fromDistance = DistanceOutside(from, _side);
    const float toDistance = DistanceOutside(to, _side);
    (fromDistance > 0 ? halves.outside : halves.inside).push_back(from);
    if ((fromDistance > 0) != (toDistance > 0)) {
      const Vertex crossing = Between(from, to, fromDistance / (fromDistance - toDistance));
      halves.inside.push_back(crossing);
      halves.outside.push_back(crossing);
    }
  }
  return halves;
}

// True when a single side of the shape has the whole polygon on or beyond it. A polygon that
// passes a corner of the shape diagonally can be clear and still give false; that costs needless
// cuts, not a wrong picture. An empty polygon is clear of any shape that has sides.
bool IsClearOf(std::span<const Vertex> _polygon, const ConvexShape& _shape) {
  return std::ranges::any_of(_shape, [&](const HalfPlane& _side) {
    return std::ranges::all_of(_polygon, [&](const Vertex& _each) { return DistanceOutside(_each, _side) >= 0; });
  });
}

Rect Intersect(const Rect& _a, const Rect& _b) {
  const Vec2 min = glm::max(_a.min, _b.min);
  // Rectangles that do not meet give a size of zero, never a negative one.
  return {min, glm::max(glm::min(_a.Max(), _b.Max()) - min, 0.0f)};
}

// By its corners rather than its size, so that neighbours share their edge to the last bit.
std::array<Vertex, 4> MakeQuad(const Vec2& _min, const Vec2& _max, const TextureRegion& _region, Pixel _color) {
  const Vec2& low = _region.bottomLeft;
  const Vec2& high = _region.topRight;
  return {{{_min, low, _color},
           {{_max.x, _min.y}, {high.x, low.y}, _color},
           {_max, high, _color},
           {{_min.x, _max.y}, {low.x, high.y}, _color}}};
}

}  // namespace

void DrawList::Clear() {
  view = Matrix(1);
  placement = {};
  clips.clear();
  holes = {};
  vertices.clear();
  indices.clear();
  batches.clear();
}

Affine DrawList::ToScreen(const Matrix& _localToWorld) const {
  const auto project = [&](const glm::vec4& _v) {
    return Vec2(view[0]) * _v.x + Vec2(view[1]) * _v.y + Vec2(view[2]) * _v.z;
  };
  // The axes are directions, so the view's translation is added to the origin alone. The local z
  // axis is left out because shapes are flat in it.
  return {project(_localToWorld[0]), project(_localToWorld[1]), project(_localToWorld[3]) + Vec2(view[3])};
}

Vec2 DrawList::GetPixelsPerUnit() const {
  return Vec2(glm::length(placement.x), glm::length(placement.y)) * Viewport::GetScale();
}

// A nested clip can only shrink the one around it, so the cutting code needs to look at just the
// last.
void DrawList::PushClip(const Rect& _screenRect) { clips.push_back(Intersect(_screenRect, GetVisibleArea())); }

void DrawList::AddRect(const Rect& _rect, const Paint& _paint) { AddQuad(_rect, Atlas::GetWhite(), _paint); }

void DrawList::AddLine(const Vec2& _from, const Vec2& _to, float _width, const Paint& _paint) {
  const Vec2 along = Normalized(_to - _from) * (_width / 2);
  // Half the width to either side: from (0, 0) to (10, 0) with width 2, the corners are (0, -1),
  // (10, -1), (10, 1) and (0, 1).
  const Vec2 across(-along.y, along.x);
  const TextureRegion white = Atlas::GetWhite();
  const auto corner = [&](const Vec2& _position) { return Vertex{_position, white.bottomLeft, ToVertexColor(_paint)}; };
  AddQuad({corner(_from - across), corner(_to - across), corner(_to + across), corner(_from + across)}, *white.texture);
}

void DrawList::AddQuad(const Rect& _rect, const TextureRegion& _region, const Paint& _paint) {
  const Pixel color = ToVertexColor(_paint);
  // The whole pixel is compared, not its alpha, since an additive colour has no alpha and must
  // still be drawn.
  if (_region.texture && color != Pixel()) AddQuad(MakeQuad(_rect.min, _rect.Max(), _region, color), *_region.texture);
}

void DrawList::AddQuad(const std::array<Vertex, 4>& _corners, Texture& _texture) {
  std::array<Vertex, 4> onScreen = _corners;
  for (Vertex& corner : onScreen) corner.position = placement.Apply(corner.position);
  AddScreenQuad(onScreen, _texture);
}

void DrawList::AddSprite(const Rect& _rect, Sprite _sprite, const Paint& _paint) {
  if (!_sprite || _paint.color.a <= 0 || !MayShow(_rect)) return;
  AddQuad(_rect, GetRegion(_sprite, _rect.size, _paint.shader), _paint);
}

void DrawList::AddSliced(const Rect& _rect, Sprite _sprite, float _borderScale, const Paint& _paint) {
  const Slices slices = _sprite.GetSlices();
  if (slices.IsEmpty()) return AddSprite(_rect, _sprite, _paint);
  if (_rect.size.x <= 0 || _rect.size.y <= 0 || _paint.color.a <= 0 || !MayShow(_rect)) return;

  // Both axes shrink alike, so that round corners stay round.
  const Vec2 low(slices.left, slices.bottom);
  const Vec2 high(slices.right, slices.top);
  float scale = _borderScale;
  for (int axis = 0; axis < 2; ++axis) {
    const float borders = low[axis] + high[axis];
    // Borders of 20 + 20 at scale 1 in a width of 30 bring the scale down to 0.75, and the height
    // is then tested with 0.75. The scale can thus only fall. Borders of zero never reach the
    // division, because the size is positive here.
    if (borders * scale > _rect.size[axis]) scale = _rect.size[axis] / borders;
  }

  const Vec2 native = _sprite.GetNativeSize();
  // Asked for at the size of the borders rather than of the whole rectangle, so that their
  // sharpness does not depend on how far the middle is stretched.
  const TextureRegion region = GetRegion(_sprite, native * scale, _paint.shader);
  const Vec2 innerMin = _rect.min + low * scale;
  // The inner maximum is held at or above the inner minimum, as rounding could make them cross
  // when the borders use up the whole size.
  const Vec2 lines[] = {_rect.min, innerMin, glm::max(_rect.Max() - high * scale, innerMin), _rect.Max()};
  const Vec2 cuts[] = {Vec2(0), low / native, 1.0f - high / native, Vec2(1)};
  const Pixel color = ToVertexColor(_paint);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Vec2 min(lines[x].x, lines[y].y);
      const Vec2 max(lines[x + 1].x, lines[y + 1].y);
      if (min.x >= max.x || min.y >= max.y) continue;
      const TextureRegion piece = region.Crop({cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y});
      AddQuad(MakeQuad(min, max, piece, color), *region.texture);
    }
  }
}

void DrawList::AddTiled(const Rect& _rect, Sprite _sprite, const Vec2& _tileSize, const Paint& _paint) {
  // A placement that cannot be inverted has flattened the shape to nothing, so there is nothing to
  // draw.
  const std::optional<Affine> toLocal = placement.Invert();
  if (!_sprite || !toLocal || _paint.color.a <= 0 || !MayShow(_rect)) return;
  const Vec2 tilePixels = _tileSize * GetPixelsPerUnit();
  // Tile sizes of zero, below zero or NaN fail this test as well, so the divisions and loops below
  // never see them. The sprite is then stretched once over the whole rectangle.
  if (!(std::min(tilePixels.x, tilePixels.y) >= MIN_TILE_SIDE)) return AddSprite(_rect, _sprite, _paint);

  // Limits the loops to tiles that can be seen. In a rectangle starting at 0 with tiles of 10, a
  // visible stretch from 25 to 47 gives first 2 and end 5, so tiles 2, 3 and 4.
  const Rect seen = Intersect(_rect, toLocal->Enclose(GetVisibleArea()));
  const glm::ivec2 first(glm::floor((seen.min - _rect.min) / _tileSize));
  const glm::ivec2 end(glm::ceil((seen.Max() - _rect.min) / _tileSize));
  const TextureRegion region = GetRegion(_sprite, _tileSize, _paint.shader);
  const Pixel color = ToVertexColor(_paint);
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      const Vec2 min = _rect.min + Vec2(x, y) * _tileSize;
      // The last tile is cut, not squeezed: in a width of 25 with tiles of 10, the third runs from
      // 20 to 25 and shows the left half of the picture.
      const Vec2 max = glm::min(_rect.min + Vec2(x + 1, y + 1) * _tileSize, _rect.Max());
      const TextureRegion piece = region.Crop(Vec2(0), glm::clamp((max - min) / _tileSize, 0.0f, 1.0f));
      AddQuad(MakeQuad(min, max, piece, color), *region.texture);
    }
  }
}

TextureRegion DrawList::GetRegion(Sprite _sprite, const Vec2& _size, Shader _shader) const {
  Picture* const picture = _sprite.GetPicture();
  if (!picture) return Atlas::GetWhite();

  // Under an uneven stretch, sharpness along one axis gives way before the other would have to skip pixels.
  const Vec2 density = glm::abs(_size) * GetPixelsPerUnit() / picture->GetSvg().GetSize();
  const auto [lower, higher] = std::minmax(density.x, density.y);
  // Densities of 3 and 4 ask for 4, but 1 and 8 ask for only 2.
  return picture->GetRegion(std::min(higher, 2 * lower), _shader == Shader::Flash);
}

Pixel DrawList::ToVertexColor(const Paint& _paint) {
  Pixel color = Pixel::From(_paint.color);
  if (_paint.shader == Shader::Flash) return Pixel::White(color.a);
  // A premultiplied colour without alpha hides nothing of what is behind it.
  if (_paint.shader == Shader::Additive) color.a = 0;
  return color;
}

Rect DrawList::GetVisibleArea() const { return clips.empty() ? Rect{Vec2(0), Viewport::GetSize()} : clips.back(); }

void DrawList::AddScreenQuad(const std::array<Vertex, 4>& _corners, Texture& _texture) {
  if (!clips.empty()) {
    const Rect& clip = clips.back();
    // A quad wholly inside the clip skips the cutting and keeps its four corners.
    if (!std::ranges::all_of(_corners, [&](const Vertex& _corner) { return clip.Contains(_corner.position); })) {
      return AddClipped({_corners.begin(), _corners.end()}, _texture);
    }
  }
  if (holes.empty()) return AddFan(_corners, _texture);
  AddAroundHoles({_corners.begin(), _corners.end()}, holes, _texture);
}

void DrawList::AddClipped(Polygon _polygon, Texture& _texture) {
  const Vec2 min = clips.back().min;
  const Vec2 max = clips.back().Max();
  // Limits on the low sides are negated along with their normals: x >= min.x is the same as -x <=
  // -min.x.
  const HalfPlane sides[] = {{{-1, 0}, -min.x}, {{1, 0}, max.x}, {{0, -1}, -min.y}, {{0, 1}, max.y}};
  for (const HalfPlane& side : sides) _polygon = Split(_polygon, side).inside;
  AddAroundHoles(std::move(_polygon), holes, _texture);
}

// Draws what remains of a convex polygon outside the holes. A piece that is cut off goes on to the
// remaining holes only, so the recursion is never deeper than their number. Pieces do not overlap,
// because each side cuts what the sides before it have left; overlaps would show in translucent
// colours.
void DrawList::AddAroundHoles(Polygon _polygon, std::span<const ConvexShape> _holes, Texture& _texture) {
  while (!_holes.empty() && IsClearOf(_polygon, _holes.front())) _holes = _holes.subspan(1);
  if (_holes.empty()) return AddFan(_polygon, _texture);

  // Each side of the hole shaves off a piece that shows; what is left at the end lies in the hole.
  for (const HalfPlane& side : _holes.front()) {
    Halves halves = Split(_polygon, side);
    AddAroundHoles(std::move(halves.outside), _holes.subspan(1), _texture);
    _polygon = std::move(halves.inside);
  }
}

// Five corners give the triangles 0-1-2, 0-2-3 and 0-3-4, hence 3 * (5 - 2) = 9 indices. A fan
// from corner 0 is right only for convex polygons, which Split keeps convex.
void DrawList::AddFan(std::span<const Vertex> _corners, Texture& _texture) {
  const int count = static_cast<int>(_corners.size());
  if (count < 3) return;
  // Only the last batch may grow. Joining an earlier one with the same texture would draw the
  // shape beneath those added in between.
  if (batches.empty() || batches.back().texture != &_texture) {
    batches.push_back({&_texture, static_cast<int>(indices.size()), 0});
  }
  const int first = static_cast<int>(vertices.size());
  for (const Vertex& corner : _corners) vertices.push_back(corner);
  for (int i = 1; i + 1 < count; ++i) {
    for (const int corner : {0, i, i + 1}) indices.push_back(first + corner);
  }
  batches.back().indexCount += 3 * (count - 2);
}

}  // namespace engine
