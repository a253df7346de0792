#pragma once

#include "engine/ui/ui_component.h"

namespace engine {

// Fades, locks or lets taps through everything on and below its object. Nested groups multiply. A group that has
// faded to nothing still takes taps.
class CanvasGroup : public UiComponent {
 public:
  float GetAlpha() const { return alpha; }
  void SetAlpha(float _alpha) { alpha = Clamp01(_alpha); }

  // When false, no control below reacts, though taps still stop there.
  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool _interactable) { interactable = _interactable; }

  // When false, taps pass through to whatever lies behind.
  bool IsHitTarget() const { return hitTarget; }
  void SetHitTarget(bool _hitTarget) { hitTarget = _hitTarget; }

 private:
  void TakeRole(UiParts& _parts) override { _parts.group = this; }

  float alpha = 1;
  bool interactable = true;
  bool hitTarget = true;
  BOOST_DESCRIBE_CLASS(CanvasGroup, (UiComponent), (), (), (alpha, interactable, hitTarget))
};

}  // namespace engine
