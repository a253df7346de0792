/*
 * Registers the mission types with the type registry. The first two calls take the classes around
 * the manager and the screen, the last two the kinds of mission.
 */
#include "game/meta/missions/register_missions.h"

#include "engine/content/type_registry.h"
#include "game/meta/missions/framework/scene_load_detector.h"
#include "game/meta/missions/kinds/menu_missions.h"
#include "game/meta/missions/kinds/run_missions.h"
#include "game/meta/missions/main_menu_missions_manager.h"
#include "game/meta/missions/main_menu_missions_screen.h"

namespace Prototypes::Missions {

void RegisterMissions() {
  RegisterTypes<MainMenuMissionsManager, MainMenuMissionsHolder, MainMenuMissionReward, SceneLoadDetector>();
  RegisterTypes<MainMenuMissionsScreen, MissionsCollection, MainMenuMissionsCollectionItem, MissionsGroupButton>();
  // A new kind of mission needs a place in one of these two lists to be registered along with the
  // others.
  RegisterTypes<BuyItemsAtShop, BuyItemsAtKingdom, LevelUpEquipmentMission, MergeEquipmentMission, LoginMission,
                CompleteAllMissionsOfTypeMission>();
  RegisterTypes<CompleteAnyStageMission, CompleteLastStageMission, PlayLastStageMission, DefeatEnemiesMission,
                DefeatBossesMission>();
}

}  // namespace Prototypes::Missions
