/*
 * Hands the shell's types to the engine's type registry in one call. They are passed as template
 * arguments, so each one's header is included above, and a new type of the shell has to be added
 * to one of these lists to be registered here.
 */
#include "game/framework/shell/register_shell.h"

#include "engine/content/type_registry.h"
#include "game/framework/analytics/ab_tests.h"
#include "game/framework/analytics/analytics_manager.h"
#include "game/framework/consent/privacy_popup.h"
#include "game/framework/consent/privacy_settings_handler.h"
#include "game/framework/intro/deep_linking_controller.h"
#include "game/framework/intro/intro_scene_controller.h"
#include "game/framework/prices/ads_manager.h"
#include "game/framework/prices/price_button.h"
#include "game/framework/shell/application_manager.h"
#include "game/framework/shell/game_manager.h"

namespace Prototypes {

void RegisterShell() {
  RegisterTypes<ApplicationManager, GameManager, PrivacySettingsHandler, PrivacyPopup>();
  RegisterTypes<AnalyticsManager, AbTestManager, AdsManager, PriceButton>();
  RegisterTypes<IntroSceneController, DeepLinkingController>();
}

}  // namespace Prototypes
