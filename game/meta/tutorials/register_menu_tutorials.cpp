/*
 * Registers the kingdom and equipment tutorials with the type registry in one call, so a further
 * menu tutorial is added to this list.
 */
#include "game/meta/tutorials/register_menu_tutorials.h"

#include "engine/content/type_registry.h"
#include "game/meta/tutorials/main_menu_equipment_tutorial.h"
#include "game/meta/tutorials/main_menu_kingdom_tutorial.h"
#include "game/run/tutorials/tutorial_hand.h"

namespace Prototypes::Tutorial {

void RegisterMenuTutorials() { RegisterTypes<MainMenuKingdomTutorial, MainMenuEquipmentTutorial>(); }

}  // namespace Prototypes::Tutorial
