/*
 * Switches the mark with the state, and raises the event only on a change.
 */
#include "engine/ui/controls/toggle.h"

namespace engine {

void Toggle::SetOn(bool _on) {
  if (isOn == _on) return;
  SetOnWithoutNotify(_on);
  OnValueChanged.Raise(_on);
}

void Toggle::SetOnWithoutNotify(bool _on) {
  isOn = _on;
  if (mark) mark->SetActive(_on);
}

}  // namespace engine
