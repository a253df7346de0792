#pragma once

#include "engine/core/color.h"
#include "engine/ui/ui_component.h"

namespace engine {

// Base of what the player operates. A control that is not interactable is locked: it still catches the pointer, but
// does nothing. A disabled one is as good as absent, and pointer events go on to its parents.
class Control : public UiComponent {
 public:
  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool _interactable) { interactable = _interactable; }

  // Running, interactable, and under no canvas group that is not.
  bool IsOperable() const;

  // Multiplies the colours of everything on and below the object.
  virtual Color GetTint() const { return Color::WHITE; }

  static void AdvanceAll(float _seconds);

 protected:
  // Until it is disabled, Advance is called in each frame.
  void StartAdvancing();

 private:
  void TakeRole(UiParts& _parts) override { _parts.control = this; }

  // After layout. Unlike the component hooks it also runs behind a modal layer.
  virtual void Advance(float /*_seconds*/) {}

  bool interactable = true;
  BOOST_DESCRIBE_CLASS(Control, (UiComponent), (), (), (interactable))
};

}  // namespace engine
