/*
 * Enters the menu's popups, and some components beside them, in the type registry with one call.
 */
#include "game/menu/popups/register_popups.h"

#include "engine/content/type_registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/layout_group.h"
#include "game/framework/ui/sizing/ui_utility.h"
#include "game/menu/equipment/collection/equipment_type_icon.h"
#include "game/menu/popups/buttons_holder.h"
#include "game/menu/popups/click_idle_animation.h"
#include "game/menu/popups/main_menu_popup.h"
#include "game/menu/popups/main_menu_ui.h"
#include "game/menu/popups/product_info_popup.h"
#include "game/menu/popups/rewards_popup.h"
#include "game/menu/popups/rewards_popup_item.h"
#include "game/menu/popups/unlocked_popup.h"
#include "game/menu/roulette/roulette.h"

namespace Prototypes::MainMenu {

void RegisterPopups() {
  // MainMenuPopup is not listed itself: NetworkErrorPopup and RewardsPopup name it as their base
  // in their descriptions. The daily bonus and gift popups are registered by RegisterLobby, next
  // to the features they belong to.
  RegisterTypes<MainMenuUI, NetworkErrorPopup, RewardsPopup, RewardsPopupItem, UnlockedPopup, ProductInfoPopup,
                ClickIdleAnimation, Equipment::EquipmentTypeIcon, Roulette, RouletteRing, RoulettePocket>();
}

}  // namespace Prototypes::MainMenu
