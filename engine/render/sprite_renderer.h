#pragma once

#include <optional>

#include "engine/render/affine.h"
#include "engine/render/drawable.h"
#include "engine/render/paint.h"
#include "engine/render/sprite.h"

namespace engine {

// How a picture fills a size other than its own.
enum class SpriteMode { Stretched, Sliced, Tiled };
BOOST_DESCRIBE_ENUM(SpriteMode, Stretched, Sliced, Tiled)

// Shows a picture in the world, as a two-sided quad in its object's local x/y. An object turned [90, 0, 0] lays it flat
// under the camera.
class SpriteRenderer : public Drawable {
 public:
  Sprite GetSprite() const { return sprite; }
  void SetSprite(Sprite _sprite) {
    sprite = _sprite;
    Reshaped();
  }

  const Color& GetColor() const { return color; }
  void SetColor(const Color& _color) { color = _color; }
  void SetAlpha(float _alpha) { color.a = _alpha; }

  Shader GetShader() const { return shader; }
  void SetShader(Shader _shader) { shader = _shader; }

  // In local units. Until it is set, it is that of whichever picture is shown.
  Vec2 GetSize() const { return size ? *size : sprite.GetWorldSize(); }
  void SetSize(const Vec2& _size) {
    size = _size;
    Reshaped();
  }
  void SetMode(SpriteMode _mode) { mode = _mode; }

  // The point of the picture that lies on the object, in fractions from the bottom left.
  const Vec2& GetPivot() const { return pivot; }
  void SetPivot(const Vec2& _pivot) {
    pivot = _pivot;
    Reshaped();
  }

  Rect GetBounds() const override;
  bool TellsOfBoundsChanges() const override { return true; }

 protected:
  void Draw(DrawList& _list) override;

 private:
  void Reshaped() {
    boundsStamp = 0;
    TellBoundsChanged();
  }
  Affine Mirror(Affine _placement) const;
  Rect GetLocalRect() const;

  Sprite sprite;
  Color color;
  Shader shader = Shader::Standard;
  SpriteMode mode = SpriteMode::Stretched;
  std::optional<Vec2> size;
  Vec2 pivot{0.5f};
  // Mirrored about the pivot.
  bool flipX = false;
  bool flipY = false;
  // Kept until the transform moves or a setter reshapes it: the culling and neighbour queries ask for it often.
  mutable Rect bounds;
  mutable std::uint64_t boundsStamp = 0;
  BOOST_DESCRIBE_CLASS(SpriteRenderer, (Drawable), (), (), (sprite, color, shader, mode, size, pivot, flipX, flipY))
};

}  // namespace engine
