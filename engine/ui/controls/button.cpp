/*
 * Tints by lock and press state, and answers a click in a fixed order: objects off, objects on,
 * the subclass, then listeners. An object in both lists therefore ends up active.
 */
#include "engine/ui/controls/button.h"

namespace engine {

Color Button::GetTint() const {
  if (!IsInteractable()) return lockedTint;
  return presses > 0 && IsOperable() ? pressedTint : Color::WHITE;
}

void Button::OnPointerClick(const PointerEvent&) {
  if (!IsOperable()) return;
  for (const Ref<Object>& target : deactivate) {
    if (target) target->SetActive(false);
  }
  for (const Ref<Object>& target : activate) {
    if (target) target->SetActive(true);
  }
  OnClicked();
  OnClick.Raise();
}

}  // namespace engine
