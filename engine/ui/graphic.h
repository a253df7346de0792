#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/ui/ui_component.h"

namespace engine {

class DrawList;

// Base of what is seen on a canvas: images, labels, and anything else that paints a rectangle. Only graphics are hit
// by taps; a control hears of the taps on its own graphic and on those below it.
class Graphic : public UiComponent {
 public:
  const Color& GetColor() const { return color; }
  void SetColor(const Color& _color) { color = _color; }
  void SetAlpha(float _alpha) { color.a = _alpha; }

  // Whether taps stop at its rectangle, however transparent it is.
  bool IsHitTarget() const { return hitTarget; }
  void SetHitTarget(bool _hitTarget) { hitTarget = _hitTarget; }

  // The room that it asks of a layout along x (0) or y (1); none when any size suits it.
  virtual std::optional<float> Measure(int /*_axis*/) const { return std::nullopt; }

  // The list is placed at this object. `_tint` comes from the groups and buttons above, and lacks the own colour.
  virtual void Draw(DrawList& _list, const Color& _tint) const = 0;

 protected:
  explicit Graphic(bool _hitTarget = false) : hitTarget(_hitTarget) {}

 private:
  void TakeRole(UiParts& _parts) override { _parts.graphic = this; }

  Color color;
  bool hitTarget;
  BOOST_DESCRIBE_CLASS(Graphic, (UiComponent), (), (), (color, hitTarget))
};

}  // namespace engine
