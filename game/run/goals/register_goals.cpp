/*
 * Registers the component types of the goals and the portal with the engine's type registry, in
 * one function that keeps no state.
 */
#include "game/run/goals/register_goals.h"

#include "engine/content/type_registry.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/arena/border_settings.h"
#include "game/combat/enemies/enemy.h"
#include "game/run/animation/sort_by_z.h"
#include "game/run/goals/defeat_boss_goal.h"
#include "game/run/goals/enter_to_complete_goal.h"
#include "game/run/goals/stage_goals_controller.h"
#include "game/run/goals/survive_time_goal.h"
#include "game/run/indicators/target_indicator_base.h"
#include "game/run/portal/appear_from_portal_animation.h"
#include "game/run/portal/close_portal_animation.h"
#include "game/run/portal/portal.h"
#include "game/run/portal/villager_cage.h"

namespace Prototypes::Duvodoved::Gameplay {

void RegisterGoals() {
  RegisterTypes<StageGoalSettingsHolder, StageGoalFactory, StageGoalsController>();
  // The base class StageGoal is not in this list, although the factory holds its templates as
  // Ref<StageGoal>. A new kind of goal is a class of its own and has to be added here by name, as
  // these are.
  RegisterTypes<MultiGoal, EnterToCompleteGoal, SurviveTimeGoal, DefeatEnemyToCompleteGoal, DefeatBossGoal>();
  RegisterTypes<Portal, AppearFromPortalAnimation, ClosePortalAnimation, VillagerCage>();
}

}  // namespace Prototypes::Duvodoved::Gameplay
