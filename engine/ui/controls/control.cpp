#include "engine/ui/controls/control.h"

#include "engine/ui/canvas_group.h"

namespace engine {

bool Control::IsOperable() const {
  if (!interactable || !IsRunning()) return false;
  for (const Object* object = &GetObject(); object; object = object->GetParent()) {
    const CanvasGroup* group = UiParts::Of(*object).group;
    if (group && !group->IsInteractable()) return false;
  }
  return true;
}

}  // namespace engine
