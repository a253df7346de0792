/*
 * Locks and tints buttons, and passes the engine button's clicks on to the game. ButtonBase
 * subscribes once in TryInit, and each click then raises OnClick before the sound is posted. A
 * change of state goes through SetInteractive, which has ButtonDeactivator do the locking and
 * tinting and then tells the listeners.
 */
#include "game/framework/ui/buttons/button_base.h"

#include "game/framework/audio/audio_manager.h"

namespace Prototypes {
namespace {

template <class T>
void Tint(const Button& _button, bool _isListed, const NestedArray<Ref<T>>& _listed, const Color& _color) {
  for (const Ref<T>& graphic : _isListed ? _listed.Array : _button.GetComponentsInChildren<T>()) {
    if (graphic) graphic->SetColor(_color);
  }
}

// Deactivation tints only the active parts, so a part that was hidden after it had been greyed would come back grey.
// Listed parts are left as the list says.
template <class T>
void WhitenHiddenGreyParts(const Button& _button, bool _isListed) {
  if (_isListed) return;
  for (const Ref<T>& part : _button.GetComponentsInChildren<T>(Search::IncludeInactive)) {
    // The exact comparison works because the grey was set from this same constant; a hidden part
    // of another colour keeps it.
    if (!part->GetObject().IsActiveInHierarchy() && part->GetColor() == ButtonDeactivator::DEACTIVATED_BUTTON_COLOR) {
      part->SetColor(ButtonDeactivator::ACTIVE_BUTTON_COLOR);
    }
  }
}

}  // namespace

void ButtonDeactivator::ActivateButton(Button& _button) const {
  _button.SetInteractable(true);
  SetColorToButton(_button, ACTIVE_BUTTON_COLOR);
  WhitenHiddenGreyParts<Image>(_button, setColorChangeImages);
  WhitenHiddenGreyParts<Label>(_button, setColorChangeTexts);
}

void ButtonDeactivator::DeactivateButton(Button& _button) const {
  _button.SetInteractable(false);
  SetColorToButton(_button, DEACTIVATED_BUTTON_COLOR);
}

void ButtonDeactivator::SetColorToButton(Button& _button, const Color& _color) const {
  Tint(_button, setColorChangeImages, colorChangeImages, _color);
  Tint(_button, setColorChangeTexts, colorChangeText, _color);
}

void ButtonBase::TryInit() {
  // The flag is set first, so OnCreate and SetInteractive can both come here and the click is
  // still subscribed once.
  if (std::exchange(isInitialized, true)) return;
  isInteractive = true;
  button = GetButton();
  if (button) button->OnClick.Add(this, &ButtonBase::ButtonClicked);
}

Ref<Button> ButtonBase::GetButton() const { return button ? button : GetComponentInChildren<Button>(); }

void ButtonBase::ButtonClicked() {
  InvokeOnClick();
  AudioManager::PostEvent(clickSFX);
}

void ButtonBase::SetInteractive(bool _interactive) {
  // This must come before the assignment, since the first initialisation sets isInteractive to
  // true and would overwrite a lock requested before the object was ever active.
  TryInit();
  isInteractive = _interactive;
  if (button) _interactive ? buttonDeactivator.ActivateButton(*button) : buttonDeactivator.DeactivateButton(*button);
  InteractableStateChanged.Raise(*this, _interactive);
}

}  // namespace Prototypes
