/*
 * Lists the framework's interface components for the type registry, grouped into global screens,
 * popups, buttons, carousel and sizing. The types are passed as template arguments, so one can be
 * listed only if an included header declares it.
 */
#include "game/framework/ui/register_framework_ui.h"

#include "engine/content/type_registry.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/line_layout.h"
#include "game/framework/ui/authored_holders.h"
#include "game/framework/ui/buttons/button_base.h"
#include "game/framework/ui/buttons/press_animations.h"
#include "game/framework/ui/carousel/carousel.h"
#include "game/framework/ui/carousel/scroll_arrow.h"
#include "game/framework/ui/global/global_ui_manager.h"
#include "game/framework/ui/global/message.h"
#include "game/framework/ui/global/transition_screen.h"
#include "game/framework/ui/popups/popup_animation.h"
#include "game/framework/ui/popups/popups_background.h"
#include "game/framework/ui/sizing/product_description.h"
#include "game/framework/ui/sizing/ui_utility.h"

namespace Prototypes {

void RegisterFrameworkUi() {
  RegisterTypes<GlobalUIManager, Message, TransitionScreen>();
  // PopupAnimation is abstract and cannot be created, so only its concrete subclass is listed.
  RegisterTypes<PopupsBackground, PopupsBackgroundClickDetector, ShowHidePopupAnimation>();
  RegisterTypes<ButtonBase, ClickAnimation, ClickColorAnimation, JumpingUIAnimation>();
  RegisterTypes<Carousel, CarouselController, CarouselItemSelectionButton, ScrollArrow>();
  // AspectRatioChangeDetector has no place in these lists: its own AddListener adds it to an
  // object in code. ProductDescriptionData is a plain struct, not a component.
  RegisterTypes<ProductDescription, UIToCameraWidthResizer, EngineEventInvoker, ShowImageClass>();
}

}  // namespace Prototypes
