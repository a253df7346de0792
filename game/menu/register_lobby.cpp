/*
 * Enters the types of the menu's screens and their features in the type registry, one group for
 * each feature. StageSettings alone is given a name by hand, which keeps it apart from the
 * settings of a run.
 */
#include "game/menu/register_lobby.h"

#include "engine/content/type_registry.h"
#include "game/menu/daily_bonus/daily_bonus_popup.h"
#include "game/menu/daily_bonus/daily_login_bonus_manager.h"
#include "game/menu/equipment/collection/equipment_type_icon.h"
#include "game/menu/gift/pre_registration_gift_popup.h"
#include "game/menu/gift/pre_registration_reward_handler.h"
#include "game/menu/lobby/lobby_screen.h"
#include "game/menu/lobby/selected_stage_views.h"
#include "game/menu/lobby/stage_selection.h"
#include "game/menu/main_menu_manager.h"
#include "game/menu/popups/main_menu_ui.h"
#include "game/menu/screens/bottom_bar.h"
#include "game/menu/shop/shop_screen.h"
#include "game/meta/missions/main_menu_missions_screen.h"

namespace Prototypes::MainMenu {

void RegisterLobby() {
  RegisterTypes<MainMenuManager, BottomBar, BottomBarButton>();
  // The run has stage settings of its own.
  RegisterTypeAs<StageSettings>("MenuStageSettings");
  RegisterTypes<LobbyScreen, StageSelectionController, StageSelectionButton, StageImageSetter,
                CurrentStageNameSetter>();
  // MainMenuUI knows this popup and the gift popup below only as PopupBase, so their own types are
  // named here, beside the data and managers they work with, and not in RegisterPopups.
  RegisterTypes<DailyLoginBonusManager, MainMenuReward, DailyBonusPopup, DailyBonusPopupItem>();
  RegisterTypes<PreRegistrationRewardHandler, PreRegistrationRewardData, PreRegistrationGiftPopup>();
  RegisterTypes<Shop::ShopScreen, Shop::ShopButton>();
}

}  // namespace Prototypes::MainMenu
