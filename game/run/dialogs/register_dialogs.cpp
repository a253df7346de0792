/*
 * Makes the dialog controller, the typing animation and the two appear animations known to the
 * type registry in a single call.
 */
#include "game/run/dialogs/register_dialogs.h"

#include "engine/content/type_registry.h"
#include "engine/ui/label.h"
#include "game/run/dialogs/dialog_animations.h"
#include "game/run/dialogs/dialog_controller.h"
#include "game/run/dialogs/typing_animation.h"

namespace Prototypes::Dialogs {

void RegisterDialogs() {
  RegisterTypes<DialogController, TypingAnimation, DialogCharacterAppearAnimation, DialogPanelAppearAnimation>();
}

}  // namespace Prototypes::Dialogs
