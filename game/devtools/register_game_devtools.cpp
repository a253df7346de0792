/*
 * Registers the types of the developer tools with the engine's type registry in one call, which
 * ends by running the crowd test's own registration.
 */
#include "game/devtools/register_game_devtools.h"

#include "engine/content/type_registry.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/polyline.h"
#include "engine/ui/label.h"
#include "game/combat/spawning/enemy_spawn_controller.h"
#include "game/devtools/cheats/cheats_tab_controller.h"
#include "game/devtools/cheats/debug_manager.h"
#include "game/devtools/crowd/register_crowd.h"
#include "game/devtools/helpers/debug_texts.h"
#include "game/devtools/helpers/gizmos.h"
#include "game/devtools/prototypes/auto_aim_bullet.h"
#include "game/devtools/prototypes/circle_packing.h"

namespace Prototypes {

void RegisterGameDevTools() {
  // The two Duvodoved::Gameplay names are qualified because the using directive below opens only
  // the Debugger namespace, and only for the lines after it.
  RegisterTypes<FPSLogger, Duvodoved::Gameplay::ActiveEnemiesAmount, Duvodoved::Gameplay::ScenarioName, PivotMarker>();
  using namespace Duvodoved::Debugger;
  RegisterTypes<DebugManager, DebugConsoleTabsCreator, CheatsTabController, CurrencyButton, StatusButton>();
  RegisterTypes<Duvodoved::CirclePacking, Duvodoved::AutoAimBullet>();
  Tests::PerformanceTest::RegisterCrowd();
}

}  // namespace Prototypes
