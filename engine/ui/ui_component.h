#pragma once

#include "engine/scene/ui_transform.h"

namespace engine {

class AspectFitter;
class Canvas;
class CanvasGroup;
class Control;
class Graphic;
class LayoutElement;
class LayoutGroup;
class Mask;
class ParticleEmitter;
class SizeFitter;

// The enabled interface components of one object, by role, found in a single pass over them.
struct UiParts {
  static UiParts Of(const Object& _object);

  Canvas* canvas = nullptr;
  CanvasGroup* group = nullptr;
  Mask* mask = nullptr;
  Graphic* graphic = nullptr;
  ParticleEmitter* particles = nullptr;
  Control* control = nullptr;
  LayoutGroup* layout = nullptr;
  LayoutElement* element = nullptr;
  SizeFitter* sizeFitter = nullptr;
  AspectFitter* aspectFitter = nullptr;
};

// Base of the components that take part in laying out, drawing and hitting the interface. An object has at most one
// in each of the roles of UiParts.
class UiComponent : public Component {
 public:
  UiTransform& GetUi() const { return UiOf(*this); }

 private:
  friend struct UiParts;

  virtual void TakeRole(UiParts& _parts) = 0;

  BOOST_DESCRIBE_CLASS(UiComponent, (Component), (), (), ())
};

}  // namespace engine
