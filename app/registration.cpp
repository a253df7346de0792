#include "app/registration.h"

#include "engine/runtime/register_engine.h"
#include "game/combat/register_enemies.h"
#include "game/combat/register_hero.h"
#include "game/framework/register_framework.h"
#include "game/run/animation/register_animation.h"
#include "sdk/core/register_sdk_core.h"
#include "standins/register_standins.h"

namespace app {

void RegisterContentTypes() {
  engine::RegisterEngine();
  sdk::RegisterSdkCore();
  standins::RegisterStandIns();
  Prototypes::RegisterFramework();
  Prototypes::Duvodoved::Gameplay::RegisterRunAnimation();
  Prototypes::Duvodoved::Gameplay::RegisterEnemies();
  Prototypes::Duvodoved::Gameplay::RegisterHero();
}

void RunLoadHooks() {}

}  // namespace app
