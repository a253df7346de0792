#include "app/registration.h"

#include "engine/runtime/register_engine.h"
#include "game/combat/register_enemies.h"
#include "game/combat/register_hero.h"
#include "game/devtools/register_game_devtools.h"
#include "game/framework/audio/ad_audio_suspension.h"
#include "game/framework/register_framework.h"
#include "game/menu/register_menu.h"
#include "game/meta/kingdom/data/register_kingdom_data.h"
#include "game/meta/register_meta.h"
#include "game/run/register_run.h"
#include "sdk/core/register_sdk_core.h"
#include "sdk/devtools/console/debug_console.h"
#include "sdk/devtools/register_devtools.h"
#include "sdk/networks/register_sdk_networks.h"
#include "standins/register_standins.h"

namespace app {

void RegisterContentTypes() {
  engine::RegisterEngine();
  sdk::RegisterSdkCore();
  sdk::RegisterSdkNetworks();
  sdk::RegisterDevTools();
  standins::RegisterStandIns();
  Prototypes::RegisterFramework();
  Prototypes::RegisterRun();
  Prototypes::RegisterMenu();
  Prototypes::RegisterMeta();
  Prototypes::Kingdom::RegisterKingdomData();
  Prototypes::Duvodoved::Gameplay::RegisterEnemies();
  Prototypes::Duvodoved::Gameplay::RegisterHero();
  Prototypes::RegisterGameDevTools();
}

// Has no guard against a second run, so the caller must keep it to one for each launch.
void RunLoadHooks() {
  sdk::DebugConsole::RegisterLogs();
  Prototypes::WwiseAdServicesFix::CreateAtLoad();
}

}  // namespace app
