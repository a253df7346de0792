#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/pointer.h"

namespace engine {

// Reports clicks on the graphics on and below its object, and darkens them while it is held. While it is locked they
// are also see-through, so that a locked button looks off whatever its colour. Content can have it switch objects on
// and off without any code.
class Button : public Control, public PressHandler, public ClickHandler {
 public:
  // Raised after the objects have been switched.
  Event<> OnClick;

  Color GetTint() const override;

  void OnPointerDown(const PointerEvent&) override { ++presses; }
  void OnPointerUp(const PointerEvent&) override { --presses; }
  void OnPointerClick(const PointerEvent&) override;

 private:
  // For a subclass, between the switching and OnClick.
  virtual void OnClicked() {}

  std::vector<Ref<Object>> activate;
  std::vector<Ref<Object>> deactivate;
  Color pressedTint{0.88f, 0.88f, 0.88f};
  Color lockedTint{0.62f, 0.6f, 0.68f, 0.6f};
  int presses = 0;
  BOOST_DESCRIBE_CLASS(Button, (Control), (), (), (activate, deactivate, pressedTint, lockedTint))
};

}  // namespace engine
