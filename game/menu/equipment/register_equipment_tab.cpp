/*
 * Makes the equipment tab's classes known to the type registry in one call, covering the
 * collection, the item popup, the merge screen, the worn slots and the two badges.
 */
#include "game/menu/equipment/register_equipment_tab.h"

#include "engine/content/type_registry.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/layout/layout_group.h"
#include "game/framework/ui/buttons/press_animations.h"
#include "game/framework/ui/sizing/ui_utility.h"
#include "game/menu/equipment/collection/equipment_category_selection_menu.h"
#include "game/menu/equipment/collection/equipment_type_icon.h"
#include "game/menu/equipment/info/equipment_reset_popup.h"
#include "game/menu/equipment/info/level_up_animation.h"
#include "game/menu/equipment/info/upgrade_button.h"
#include "game/menu/equipment/merge/equipment_merge_screen.h"
#include "game/menu/equipment/merge/equipment_merger.h"
#include "game/menu/equipment/merge/merge_collection.h"
#include "game/menu/equipment/screen/equipment_badges.h"
#include "game/menu/equipment/screen/equipment_screen.h"
#include "game/menu/equipment/screen/player_model.h"
#include "game/menu/equipment/screen/player_stats.h"
#include "game/menu/popups/click_idle_animation.h"

namespace Prototypes::Equipment {

void RegisterEquipmentTab() {
  // The types go in as template arguments, so a new one needs a header above that declares it as
  // well as its name in this list. A class and the class it derives from are listed separately, as
  // with EquipmentButton and MergeEquipmentButton. EquippedEquipmentSlotsController is not listed:
  // EquipmentScreen::Init builds it in code, with constructor arguments.
  RegisterTypes<CollectionButton, CurrencyCollectionButton, EquipmentButton, EquipmentCategoryButton,
                EquipmentCategorySelectionMenu, EquipmentCollectionController, Stats, PriceDescription, UpgradeButton,
                LevelUpAnimation, EquipmentResetPopup, EquipmentInfoPopup, EquipmentMergeSlot, EquipmentMergeCircle,
                EquipmentMerger, MergeEquipmentButton, MergeScreenEquipmentCollectionController, EquipmentMergeScreen,
                EquipmentSlot, PlayerModelEquipmentSlot, PlayerModel, PlayerStats, EquipmentScreen,
                EquippedEquipmentLevelUpNotificationTrigger, EquipmentMergeNotificationTrigger>();
}

}  // namespace Prototypes::Equipment
