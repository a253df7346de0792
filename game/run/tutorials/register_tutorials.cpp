#include "game/run/tutorials/register_tutorials.h"

#include "engine/content/type_registry.h"
#include "game/framework/animation/show_hide_animation.h"
#include "game/run/cinematics/slide_show_cinematic.h"
#include "game/run/tutorials/slide_show_cinematic_tutorial_hand.h"
#include "game/run/tutorials/tutorials_manager.h"

namespace Prototypes::Duvodoved {

void RegisterTutorials() {
  RegisterTypes<Tutorial::TutorialsManager, Tutorial::TutorialsHolder, TutorialHand, SlideShowCinematicTutorialHand>();
}

}  // namespace Prototypes::Duvodoved
