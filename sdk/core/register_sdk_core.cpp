#include "sdk/core/register_sdk_core.h"

#include "engine/content/type_registry.h"
#include "sdk/core/ads/in_game_ad_unit.h"
#include "sdk/core/ads/panel_ad_controller.h"
#include "sdk/core/analytics/firebase_wrapper.h"
#include "sdk/core/deep_links/deep_linking_manager.h"
#include "sdk/core/quorvex.h"
#include "sdk/core/store/file_wrapper.h"
#include "sdk/core/tools/quor_tools.h"

namespace sdk {

void RegisterSdkCore() {
  engine::RegisterTypes<Quorvex, FileWrapper, QuorTools, FirebaseWrapper, DeepLinkingManager, DeepLinkConfigObject>();
  engine::RegisterTypes<PanelAdController, InGameAdUnit>();
}

}  // namespace sdk
