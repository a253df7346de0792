#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/affine.h"
#include "engine/render/paint.h"
#include "engine/render/sprite.h"
#include "engine/render/textures/texture.h"

namespace engine {

struct Vertex {
  Vec2 position;
  Vec2 uv;
  Pixel color;
};

// The points whose projection on `normal` is at most `limit`.
struct HalfPlane {
  Vec2 normal;
  float limit = 0;
};

// What all of its sides have in common.
using ConvexShape = std::vector<HalfPlane>;

// One frame as triangles in screen positions, back to front. Shapes are given in a local space, y up, which Place puts
// on the screen; so the same code draws on a screen canvas and in the world. Clipping and masking cut the triangles
// themselves, so only a change of texture starts a new draw call.
class DrawList {
 public:
  struct Batch {
    Texture* texture;
    int firstIndex;
    int indexCount;
  };

  // Empties the list and resets the view, the placement, the clips and the holes.
  void Clear();

  // From world positions to screen positions (x and y of the result): the camera's for the world, and none, the
  // identity, for screen canvases.
  void SetView(const Matrix& _worldToScreen) { view = _worldToScreen; }
  const Matrix& GetView() const { return view; }
  // Where an object's local x/y lies on the screen under the present view.
  Affine ToScreen(const Matrix& _localToWorld) const;

  // Chooses the local space of the shapes that follow.
  void Place(const Matrix& _localToWorld) { placement = ToScreen(_localToWorld); }
  void Place(const Affine& _localToScreen) { placement = _localToScreen; }
  const Affine& GetPlacement() const { return placement; }
  // Window pixels to one local unit, along each local axis.
  Vec2 GetPixelsPerUnit() const;
  // Whether any of a local rectangle may show, given the screen and the clips.
  bool MayShow(const Rect& _rect) const { return placement.Enclose(_rect).Overlaps(GetVisibleArea()); }

  // Until it is popped, nothing shows outside this rectangle of the screen. Clips nest.
  void PushClip(const Rect& _screenRect);
  void PopClip() { clips.pop_back(); }
  // Nothing shows inside these shapes of the screen. They must last until they are replaced.
  void SetHoles(std::span<const ConvexShape> _holes) { holes = _holes; }

  void AddRect(const Rect& _rect, const Paint& _paint);
  void AddLine(const Vec2& _from, const Vec2& _to, float _width, const Paint& _paint);
  void AddQuad(const Rect& _rect, const TextureRegion& _region, const Paint& _paint = {});
  // The corners go round the quad; their positions are local. Plain colour uses Atlas::GetWhite().
  void AddQuad(const std::array<Vertex, 4>& _corners, Texture& _texture);

  // These three draw nothing for an empty sprite.
  void AddSprite(const Rect& _rect, Sprite _sprite, const Paint& _paint = {});
  // `_borderScale` is the local size of one picture unit in the borders. They shrink where they do not fit.
  void AddSliced(const Rect& _rect, Sprite _sprite, float _borderScale = 1, const Paint& _paint = {});
  // Whole tiles start at the bottom left.
  void AddTiled(const Rect& _rect, Sprite _sprite, const Vec2& _tileSize, const Paint& _paint = {});

  // The sprite, sharp when the whole of it is `_size` local units large; for shapes of one's own. This frame only.
  TextureRegion GetRegion(Sprite _sprite, const Vec2& _size, Shader _shader = Shader::Standard) const;
  static Pixel ToVertexColor(const Paint& _paint);

  const std::vector<Vertex>& GetVertices() const { return vertices; }
  const std::vector<int>& GetIndices() const { return indices; }
  const std::vector<Batch>& GetBatches() const { return batches; }

 private:
  using Polygon = std::vector<Vertex>;

  Rect GetVisibleArea() const;
  void AddScreenQuad(const std::array<Vertex, 4>& _corners, Texture& _texture);
  void AddClipped(Polygon _polygon, Texture& _texture);
  void AddAroundHoles(Polygon _polygon, std::span<const ConvexShape> _holes, Texture& _texture);
  void AddFan(std::span<const Vertex> _corners, Texture& _texture);

  Matrix view{1};
  Affine placement;
  std::vector<Rect> clips;  // Each lies within the one before.
  std::span<const ConvexShape> holes;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<Batch> batches;
};

}  // namespace engine
