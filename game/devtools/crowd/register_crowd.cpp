/*
 * Registers the component types of the crowd test so that content can refer to them by name. Three
 * types get a name with a Crowd prefix, and the others are registered together without a given
 * name.
 */
#include "game/devtools/crowd/register_crowd.h"

#include "engine/content/type_registry.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "game/devtools/crowd/actors.h"
#include "game/devtools/crowd/scene_controls.h"

namespace Prototypes::Tests::PerformanceTest {

void RegisterCrowd() {
  // The run has classes of these names too.
  RegisterTypeAs<Player>("CrowdPlayer");
  RegisterTypeAs<Enemy>("CrowdEnemy");
  RegisterTypeAs<EnemySpawner>("CrowdSpawner");
  RegisterTypes<QuadtreeManager, QuadtreeRootManager, ObjectsFinder, EnemiesAmountPopup, Restarter,
                DirectionUpdateBudget>();
}

}  // namespace Prototypes::Tests::PerformanceTest
