/*
 * Calls Advance on the controls that asked for it and decides whether a control may react.
 * StartAdvancing enlists one, and AdvanceAll drops it once it is gone or not running.
 */
#include "engine/ui/controls/control.h"

#include <vector>

#include "engine/core/guarded.h"
#include "engine/ui/canvas_group.h"

namespace engine {
namespace {

std::vector<Ref<Control>> advancing;

}  // namespace

void Control::AdvanceAll(float _seconds) {
  std::erase_if(advancing, [](const Ref<Control>& _each) { return !_each || !_each->IsRunning(); });
  // Walks a copy, since Advance may enlist more controls; those wait for the next call.
  for (const Ref<Control>& control : std::vector(advancing)) {
    if (control && control->IsRunning()) Guarded([&] { control->Advance(_seconds); });
  }
}

// Enlisting twice would advance the control twice per frame.
void Control::StartAdvancing() {
  if (std::find(advancing.begin(), advancing.end(), this) == advancing.end()) advancing.push_back(this);
}

bool Control::IsOperable() const {
  if (!interactable || !IsRunning()) return false;
  for (const Object* ancestor = &GetObject(); ancestor; ancestor = ancestor->GetParent()) {
    const CanvasGroup* group = UiParts::Of(*ancestor).group;
    if (group && !group->IsInteractable()) return false;
  }
  return true;
}

}  // namespace engine
