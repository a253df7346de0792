/*
 * Registers the SDK's component and asset types with the engine in one call, so that content can
 * refer to them by type name. One type is registered under a different name from its own, which
 * content has to use for it.
 */
#include "sdk/core/register_sdk_core.h"

#include "engine/content/type_registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "sdk/core/ads/in_game_ad_unit.h"
#include "sdk/core/ads/in_game_ad_unit_click_handler.h"
#include "sdk/core/ads/panel_ad_controller.h"
#include "sdk/core/analytics/firebase_wrapper.h"
#include "sdk/core/analytics/scene_fps_tracker.h"
#include "sdk/core/browser/ui_web_view.h"
#include "sdk/core/deep_links/deep_linking_manager.h"
#include "sdk/core/privacy/parental_gate.h"
#include "sdk/core/privacy/privacy_policy_popup_controller.h"
#include "sdk/core/quorvex.h"
#include "sdk/core/store/file_wrapper.h"
#include "sdk/core/test_ads/test_ads_controller.h"
#include "sdk/core/tools/quor_tools.h"
#include "sdk/core/ui/press_animation.h"
#include "sdk/core/ui/scene_components.h"

namespace sdk {

void RegisterSdkCore() {
  // MainThreadExecutor is not among these types: its Init creates the object and adds the
  // component in code.
  engine::RegisterTypes<Quorvex, FileWrapper, QuorTools, FirebaseWrapper, DeepLinkingManager, DeepLinkConfigObject>();
  engine::RegisterTypes<PanelAdController, InGameAdUnit, InGameAdUnitClickHandler>();
  engine::RegisterTypes<TestAdsController, TestAdsReferences, TestAdsEvents>();
  // PrivacyPolicyCallbacks is not listed either, because the popup adds it to its objects in code.
  engine::RegisterTypes<ParentalGate, ParentalGateButtonLock, PrivacyPolicyPopupController, PressAnimation>();
  engine::RegisterTypes<SceneFPSTracker, UIWebView, EventTrigger, CanvasHelper>();
  // The game has a component of the same name.
  engine::RegisterTypeAs<IntroSceneController>("SdkIntroSceneController");
}

}  // namespace sdk
