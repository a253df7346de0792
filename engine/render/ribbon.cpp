/*
 * Turns world points into a band of textured quads on the ground plane. The points are first
 * thinned to a path, whose total length then gives every cross-section its place from 0 to 1.
 * Neighbouring quads share a cross-section, so the band has no gaps.
 */
#include "engine/render/ribbon.h"

#include "engine/render/draw_list.h"

namespace engine {
namespace {

// Points closer than this, in world units, give no direction to go by.
constexpr float MIN_SEGMENT = 0.005f;
// A long straight stretch is divided, so that the gradient and the width can change along it.
constexpr float MIN_SEGMENTS = 8;

std::vector<Vec2> ToPath(std::span<const Vec3> _points) {
  std::vector<Vec2> path;
  for (const Vec3& point : _points) {
    // Measures from the last point kept, so many tiny steps still add up to a new point.
    if (path.empty() || glm::distance(path.back(), ToGround(point)) >= MIN_SEGMENT) path.push_back(ToGround(point));
  }
  return path;
}

}  // namespace

Rect Ribbon::GetBoundsOf(std::span<const Vec3> _points, const Vec3& _alsoThrough) const {
  Vec2 min = ToGround(_alsoThrough);
  Vec2 max = min;
  for (const Vec3& point : _points) {
    min = glm::min(min, ToGround(point));
    max = glm::max(max, ToGround(point));
  }
  // Half the width is added on each side, which suffices as the width factor is at most 1.
  return {min - width / 2, max - min + width};
}

void Ribbon::DrawAlong(std::span<const Vec3> _points, DrawList& _list) const {
  const std::vector<Vec2> path = ToPath(_points);
  // Two kept points also guarantee a length above zero for the division below.
  if (path.size() < 2) return;
  float length = 0;
  for (size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);

  _list.Place(GROUND_PLANE);
  const float proportion = sprite ? sprite.GetNativeSize().x / sprite.GetNativeSize().y : 1;
  const TextureRegion region = _list.GetRegion(sprite, Vec2(proportion, 1) * width, shader);

  const auto crossSection = [&](const Vec2& _point, const Vec2& _heading, float _place) {
    const float factor = widthOverLength.IsEmpty() ? 1 : widthOverLength.Evaluate(_place);
    const Vec2 across = Vec2(-_heading.y, _heading.x) * (width * factor / 2);
    const Pixel color = DrawList::ToVertexColor({gradient.Evaluate(_place), shader});
    return std::pair(Vertex{_point + across, region.At({Clamp01(1 - _place), 0}), color},
                     Vertex{_point - across, region.At({Clamp01(1 - _place), 1}), color});
  };

  auto previous = crossSection(path[0], Normalized(path[1] - path[0]), 0);
  float covered = 0;
  for (size_t i = 1; i < path.size(); ++i) {
    const Vec2 segment = path[i] - path[i - 1];
    const float share = glm::length(segment) / length;
    const Vec2 heading = Normalized(segment);
    // At a joint the edge follows the mean of both headings, so the two stretches meet in one
    // slanted edge.
    const Vec2 headingAtEnd = i + 1 < path.size() ? Normalized(heading + Normalized(path[i + 1] - path[i])) : heading;

    // A stretch with half the length gets 0.5 * 8 + 1 = 5 pieces, and the shortest still gets one.
    const int pieces = static_cast<int>(share * MIN_SEGMENTS) + 1;
    for (int piece = 1; piece <= pieces; ++piece) {
      const float t = static_cast<float>(piece) / static_cast<float>(pieces);
      const auto next =
          crossSection(path[i - 1] + segment * t, piece == pieces ? headingAtEnd : heading, covered + share * t);
      _list.AddQuad({previous.first, next.first, next.second, previous.second}, *region.texture);
      previous = next;
    }
    covered += share;
  }
}

}  // namespace engine
