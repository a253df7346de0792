#pragma once

#include "engine/ui/ui_component.h"

namespace engine {

BOOST_DEFINE_ENUM_CLASS(AspectMode, HeightFromWidth, WidthFromHeight, FitInParent, CoverParent)

// Keeps its rectangle at one shape. The two modes that go by the parent also stretch the anchors over it; the pivot
// then decides where the difference goes.
class AspectFitter : public UiComponent {
 public:
  // Width over height.
  float GetAspect() const { return aspect; }

  void Fit() const;

 protected:
  void OnEnable() override { Fit(); }

 private:
  void TakeRole(UiParts& _parts) override { _parts.aspectFitter = this; }

  AspectMode mode = AspectMode::FitInParent;
  float aspect = 1;
  BOOST_DESCRIBE_CLASS(AspectFitter, (UiComponent), (), (), (mode, aspect))
};

}  // namespace engine
