/*
 * Sends the kingdom's analytics events to the main menu's tracker under one category, so callers
 * give only action and label.
 */
#pragma once

#include <string>

#include "game/framework/analytics/analytics_manager.h"

namespace Prototypes::Kingdom {

inline void TrackKingdomEvent(std::string _action, std::string _label) {
  AnalyticsManager::GetTracker<MainMenuTracker>().TrackEvent(MainMenuCategory::Kingdom, std::move(_action),
                                                             std::move(_label));
}

}  // namespace Prototypes::Kingdom
