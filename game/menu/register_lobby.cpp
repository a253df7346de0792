#include "game/menu/register_lobby.h"

#include "engine/content/type_registry.h"
#include "game/menu/lobby/lobby_screen.h"
#include "game/menu/lobby/selected_stage_views.h"
#include "game/menu/lobby/stage_selection.h"
#include "game/menu/main_menu_manager.h"
#include "game/menu/popups/main_menu_ui.h"
#include "game/menu/screens/bottom_bar.h"

namespace Prototypes::MainMenu {

void RegisterLobby() {
  RegisterTypes<MainMenuManager, BottomBar, BottomBarButton>();
  // The run has stage settings of its own.
  RegisterTypeAs<StageSettings>("MenuStageSettings");
  RegisterTypes<LobbyScreen, StageSelectionController, StageSelectionButton, StageImageSetter,
                CurrentStageNameSetter>();
}

}  // namespace Prototypes::MainMenu
