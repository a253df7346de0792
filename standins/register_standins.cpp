/*
 * Registers the page view and the two ad components with the engine's type registry in one call; a
 * further component type would join this list.
 */
#include "standins/register_standins.h"

#include "engine/content/type_registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "standins/ads/ad_screen.h"
#include "standins/ads/ad_strip.h"
#include "standins/browser/page_view.h"

namespace standins {

void RegisterStandIns() { engine::RegisterTypes<PageView, AdScreen, AdStrip>(); }

}  // namespace standins
