/*
 * Hands the cinematics' types to the type registry in one call, and includes the full widget
 * classes that the slide show's own header only forward-declares.
 */
#include "game/run/cinematics/register_cinematics.h"

#include "engine/content/type_registry.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/run/cinematics/cinematics_controller.h"
#include "game/run/cinematics/slide_show_cinematic.h"

namespace Prototypes::Duvodoved::Cinematics {

void RegisterCinematics() {
  RegisterTypes<CinematicsHolder, CinematicsController, SlideShowCinematic, IntroSlideShowCinematic>();
}

}  // namespace Prototypes::Duvodoved::Cinematics
