#include "engine/ui/controls/button.h"

namespace engine {

Color Button::GetTint() const {
  if (!IsInteractable()) return lockedTint;
  return presses > 0 && IsOperable() ? pressedTint : Color::WHITE;
}

void Button::OnPointerClick(const PointerEvent&) {
  if (!IsOperable()) return;
  for (const Ref<Object>& object : deactivate) {
    if (object) object->SetActive(false);
  }
  for (const Ref<Object>& object : activate) {
    if (object) object->SetActive(true);
  }
  OnClicked();
  OnClick.Raise();
}

}  // namespace engine
