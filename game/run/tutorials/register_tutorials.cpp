/*
 * Registers the tutorials' types with the engine's type registry in one call. The includes also
 * bring in classes such as ShowHideAnimation and SlideShowCinematic, which the tutorials' headers
 * only forward-declare though their described fields refer to them.
 */
#include "game/run/tutorials/register_tutorials.h"

#include "engine/content/type_registry.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/framework/animation/show_hide_animation.h"
#include "game/framework/ui/popups/popups_background.h"
#include "game/run/cinematics/slide_show_cinematic.h"
#include "game/run/dialogs/dialog_controller.h"
#include "game/run/tutorials/in_run/gameplay_movement_tutorial_hand.h"
#include "game/run/tutorials/in_run/gameplay_tutorials.h"
#include "game/run/tutorials/in_run/target_indicator_tutorial.h"
#include "game/run/tutorials/slide_show_cinematic_tutorial_hand.h"
#include "game/run/tutorials/tutorials_manager.h"

namespace Prototypes::Duvodoved {

void RegisterTutorials() {
  RegisterTypes<Tutorial::TutorialsManager, Tutorial::TutorialsHolder, TutorialHand, SlideShowCinematicTutorialHand>();
  using namespace Gameplay;
  // TargetIndicatorTutorial lives in Gameplay, so this call needs the using directive above it.
  RegisterTypes<FirstStageGameplayTutorial, GameplayGoalTargetIndicatorTutorial, GameplayMovementTutorialHand,
                TargetIndicatorTutorial>();
}

}  // namespace Prototypes::Duvodoved
