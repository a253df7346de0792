/*
 * Gathers the registration functions of the run's parts, from animation through goals to the
 * interface, behind a single call.
 */
#include "game/run/register_run.h"

#include "game/run/animation/register_animation.h"
#include "game/run/cinematics/register_cinematics.h"
#include "game/run/dialogs/register_dialogs.h"
#include "game/run/drops/register_drops.h"
#include "game/run/flow/register_flow.h"
#include "game/run/goals/register_goals.h"
#include "game/run/tutorials/register_tutorials.h"
#include "game/run/ui/register_run_interface.h"

namespace Prototypes {

// A new part of the run needs its own call here, and its header among the includes above.
void RegisterRun() {
  Duvodoved::Gameplay::RegisterRunAnimation();
  Duvodoved::Cinematics::RegisterCinematics();
  Dialogs::RegisterDialogs();
  Duvodoved::RegisterTutorials();
  Duvodoved::Gameplay::RegisterRunFlow();
  Duvodoved::Gameplay::RegisterGoals();
  Duvodoved::Gameplay::RegisterDrops();
  Duvodoved::Gameplay::RegisterRunInterface();
}

}  // namespace Prototypes
