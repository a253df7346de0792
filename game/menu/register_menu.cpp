/*
 * Runs the registration of the menu's parts one after another, so that a caller needs just one
 * call for the whole menu.
 */
#include "game/menu/register_menu.h"

#include "game/menu/currency/register_currency.h"
#include "game/menu/equipment/register_equipment_tab.h"
#include "game/menu/popups/register_popups.h"
#include "game/menu/register_lobby.h"
#include "game/menu/register_progress.h"

namespace Prototypes {

void RegisterMenu() {
  Currency::RegisterCurrency();
  RegisterProgress();
  MainMenu::RegisterPopups();
  MainMenu::RegisterLobby();
  Equipment::RegisterEquipmentTab();
}

}  // namespace Prototypes
