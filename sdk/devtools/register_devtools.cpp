/*
 * Hands the component types of the developer tools to the engine's type registry. RegisterDevTools
 * works through them group by group, and the saved data page adds its own through a separate
 * function. A tool that gains a component has to add it to one of these lists as well.
 */
#include "sdk/devtools/register_devtools.h"

#include "engine/content/type_registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "sdk/devtools/console/console.h"
#include "sdk/devtools/console/console_controls.h"
#include "sdk/devtools/console/debug_console.h"
#include "sdk/devtools/integration/content_integration_test.h"
#include "sdk/devtools/integration/integration_test_controller.h"
#include "sdk/devtools/pages/ab/content_ab.h"
#include "sdk/devtools/pages/ads/content_ads.h"
#include "sdk/devtools/pages/ads/content_stats.h"
#include "sdk/devtools/pages/general/content_general.h"
#include "sdk/devtools/pages/logs/content_sdk_debugging.h"
#include "sdk/devtools/pages/logs/content_text.h"
#include "sdk/devtools/pages/logs/log_entry.h"
#include "sdk/devtools/pages/networks/content_quor_ads.h"
#include "sdk/devtools/pages/networks/quor_trace_tab_controller.h"
#include "sdk/devtools/pages/saved_data/register_saved_data.h"
#include "sdk/devtools/performance/graph.h"
#include "sdk/devtools/performance/performance_monitor.h"
#include "sdk/devtools/performance/performance_pop_up.h"
#include "sdk/devtools/quadtree/scene_objects.h"

namespace sdk {

void RegisterDevTools() {
  // Concrete classes only: SceneObjectItem stays abstract until RendererItem defines GetBounds and
  // GetSceneObject, so it has no place here. The two roots share one base and add no behaviour,
  // yet they are distinct types, each needing its own entry, because SceneObjectItem::FindOwnRoot
  // looks up SceneObjectQuadtreeRoot alone.
  engine::RegisterTypes<Quadtree::SceneObjectQuadtreeRoot, Quadtree::SceneObjectRootNode, Quadtree::RendererItem>();
  engine::RegisterTypes<IntegrationTestController, ContentIntegrationTest, IntegrationTestEntry>();
  engine::RegisterTypes<PerformanceMonitor, PerformancePopUp, performance::Indicator, performance::Graph,
                        performance::BackgroundRenderer, performance::UILineRenderer>();
  // This page keeps its list in its own header, apart from the calls around it.
  RegisterSavedDataPage();
  engine::RegisterTypes<ContentGeneral>();
  engine::RegisterTypes<DebugConsole, Console, Input, ActionButton, ButtonResize>();
  engine::RegisterTypes<ContentText, LogEntry, ContentSDKDebugging, SDKDebuggingEntry, SDKDebuggingLogEntry>();
  engine::RegisterTypes<ContentAds, AdServiceData, ContentStats, ContentAB, ABTestGroup, ABTestVariantGroup>();
  engine::RegisterTypes<ContentQuorAds, QuorTraceTabController>();
}

}  // namespace sdk
