#include "game/run/register_run.h"

#include "game/run/animation/register_animation.h"
#include "game/run/cinematics/register_cinematics.h"

namespace Prototypes {

void RegisterRun() {
  Duvodoved::Gameplay::RegisterRunAnimation();
  Duvodoved::Cinematics::RegisterCinematics();
}

}  // namespace Prototypes
