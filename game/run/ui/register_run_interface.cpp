/*
 * Hands the component classes of a run's interface to the type registry in one call. The list
 * covers UIManager and its popups, the level-up widgets, the bars and texts of the HUD, and the
 * target indicators. The popup headers only forward-declare classes that they hold through Ref,
 * such as Button, Roulette and TutorialHand, and the includes here supply their full definitions.
 */
#include "game/run/ui/register_run_interface.h"

#include "engine/content/type_registry.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/menu/popups/rewards_popup.h"
#include "game/menu/popups/unlocked_popup.h"
#include "game/menu/roulette/roulette.h"
#include "game/run/animation/keyed_animators.h"
#include "game/run/hud/active_abilities_bar.h"
#include "game/run/hud/boss_appear_alert.h"
#include "game/run/hud/currency_bar_gameplay.h"
#include "game/run/hud/gameplay_timer_ui.h"
#include "game/run/hud/health_bar.h"
#include "game/run/hud/player_level_bar.h"
#include "game/run/hud/stage_progress_bar.h"
#include "game/run/hud/ui_info_text.h"
#include "game/run/indicators/compass_target_indicator.h"
#include "game/run/indicators/target_indicator_base.h"
#include "game/run/indicators/ui_target_indicator.h"
#include "game/run/indicators/ui_target_indicator_transparency.h"
#include "game/run/tutorials/tutorial_hand.h"
#include "game/run/ui/level_up/ability_selection_button.h"
#include "game/run/ui/level_up/level_up_popup.h"
#include "game/run/ui/level_up/star_controller.h"
#include "game/run/ui/lucky_spin_popup.h"
#include "game/run/ui/pause_popup.h"
#include "game/run/ui/results_popup.h"
#include "game/run/ui/revival_popup.h"
#include "game/run/ui/ui_manager.h"

namespace Prototypes::Duvodoved::Gameplay {

// The list is kept by hand: a component class added to this interface needs its header above and
// its name here. Roulette, TutorialHand, RewardsPopup and UnlockedPopup are included but not
// registered by this call.
void RegisterRunInterface() {
  RegisterTypes<UIManager, LevelUpPopup, AbilitySelectionButton, StarController, PausePopup, RevivalPopup, ResultsPopup,
                LuckySpinPopup, HealthBar, PlayerLevelBar, ActiveAbilitiesBar, ActiveAbilitiesBarSlot, GameplayTimerUI,
                UIInfoText, BossAppearAlert, CurrencyBarGameplay, StageProgressBar, StageProgressIndicator,
                StageProgressBarPositionGetter, CompassTargetIndicator, CompassTargetIndicatorPositionGetter,
                UITargetIndicator, UITargetIndicatorTransparency>();
}

}  // namespace Prototypes::Duvodoved::Gameplay
