#pragma once

#include <span>

#include "engine/core/curve.h"
#include "engine/render/drawable.h"
#include "engine/render/gradient.h"
#include "engine/render/paint.h"
#include "engine/render/sprite.h"

namespace engine {

// Base of the bands that are drawn along world points. Colour and width go by the distance along the band, from 0 at
// its start to 1 at its end. A picture is stretched over the whole length, with its right edge at the start.
class Ribbon : public Drawable {
 public:
  // In world units, whatever the object's scale.
  float GetWidth() const { return width; }
  void SetWidth(float _width) { width = _width; }

  const Gradient& GetGradient() const { return gradient; }
  void SetGradient(Gradient _gradient) { gradient = std::move(_gradient); }

  // Setting either makes the gradient a plain blend between the two.
  Color GetStartColor() const { return gradient.Evaluate(0); }
  Color GetEndColor() const { return gradient.Evaluate(1); }
  void SetStartColor(const Color& _color) { gradient = {_color, GetEndColor()}; }
  void SetEndColor(const Color& _color) { gradient = {GetStartColor(), _color}; }

 protected:
  // The box around a band along these points and `_alsoThrough`.
  Rect GetBoundsOf(std::span<const Vec3> _points, const Vec3& _alsoThrough) const;
  void DrawAlong(std::span<const Vec3> _points, DrawList& _list) const;

 private:
  Sprite sprite;
  Shader shader = Shader::Standard;
  float width = 0.2f;
  Curve widthOverLength;  // A factor of at most 1.
  Gradient gradient;
  BOOST_DESCRIBE_CLASS(Ribbon, (Drawable), (), (), (sprite, shader, width, widthOverLength, gradient))
};

}  // namespace engine
