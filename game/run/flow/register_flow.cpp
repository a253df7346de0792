/*
 * Registers the types of the run flow with the engine's type registry through one call. Many of
 * the includes bring in classes that the registered headers only forward-declare, such as
 * UIManager and CameraShaker, to which GameplayManager's described fields refer.
 */
#include "game/run/flow/register_flow.h"

#include "engine/content/type_registry.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/button.h"
#include "game/combat/abilities/gameplay_abilities_controller.h"
#include "game/combat/arena/border_settings.h"
#include "game/combat/enemies/enemy.h"
#include "game/combat/player/gameplay_player_manager.h"
#include "game/combat/spawning/enemy_spawn_controller.h"
#include "game/combat/world/environment_manager.h"
#include "game/framework/camera/camera_shaker.h"
#include "game/framework/input/input_manager.h"
#include "game/run/animation/damage_text.h"
#include "game/run/chests/chest.h"
#include "game/run/chests/chest_spawn_controller.h"
#include "game/run/drops/droppers.h"
#include "game/run/drops/reward.h"
#include "game/run/flow/gameplay_manager.h"
#include "game/run/flow/physics_controller.h"
#include "game/run/goals/stage_goals_controller.h"
#include "game/run/resume/continue_offer.h"
#include "game/run/resume/stage_progress_saver.h"
#include "game/run/stages/gameplay_spawners_controller.h"
#include "game/run/stages/stage_manager.h"
#include "game/run/stages/stage_settings.h"
#include "game/run/statistics/statistics_manager.h"
#include "game/run/ui/ui_manager.h"

namespace Prototypes::Duvodoved::Gameplay {

void RegisterRunFlow() {
  // The lists are kept by hand: a new run-flow class has to be added here, with its header, for
  // this call to register it. The continue popup belongs to the MainMenu namespace but is
  // registered beside the progress saver.
  RegisterTypes<GameplayManager, OnApplicationPauseGameplayPauser, PhysicsController, StatisticsManager,
                StageProgressSaver, MainMenu::ContinueStagePopup>();
  RegisterTypes<StageSettings, StagesSettingsHolder, StageManager, GameplaySpawnersController>();
}

}  // namespace Prototypes::Duvodoved::Gameplay
