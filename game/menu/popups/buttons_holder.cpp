/*
 * Collects the buttons below an object once and finds them by identifier; if two share one, the
 * first is returned.
 */
#include "game/menu/popups/buttons_holder.h"

#include "engine/ui/controls/button.h"

namespace Prototypes::MainMenu {

ButtonsHolder::ButtonsHolder(const Object& _root) {
  // Must run before the collection below, or plain buttons would be missing from it.
  for (const Ref<Button>& button : _root.GetComponentsInChildren<Button>()) {
    if (!button->GetComponent<ButtonBase>()) button->GetObject().AddComponent<ButtonBase>();
  }
  buttons = _root.GetComponentsInChildren<ButtonBase>();
}

Ref<ButtonBase> ButtonsHolder::TryGetButtonByIdentifier(std::string_view _identifier, bool _logError) const {
  for (const Ref<ButtonBase>& button : buttons) {
    // A stored reference may have become empty since, so it is tested before use.
    if (button && button->GetIdentifier() == _identifier) return button;
  }
  if (_logError) Logger::LogError(fmt::format("Button with identifier {} not found", _identifier));
  return nullptr;
}

}  // namespace Prototypes::MainMenu
