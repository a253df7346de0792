/*
 * Sends a tracker's events to the analytics manager under the tracker's own event name. The
 * constructors supply that name and the table of texts by which the typed categories are reported.
 */
#include "game/framework/analytics/trackers.h"

#include "game/framework/analytics/analytics_manager.h"

namespace Prototypes {

void TrackerBase::TrackEvent(std::string _category, std::string _action, std::string _label,
                             std::optional<double> _value, Callback<int> _onEventSent) const {
  // Without a manager `_onEventSent` is not run either, so a caller must not depend on hearing
  // back.
  if (const Ref<AnalyticsManager> manager = AnalyticsManager::Instance()) {
    manager->TrackEventRequest(
        {eventName, std::move(_category), std::move(_action), std::move(_label), _value, std::move(_onEventSent)});
  }
}

// Only logs. GetCategory then goes on with the enumerator's own name.
void TrackerBase::LogMissingCategory(const std::string& _typeName) const {
  Logger::LogError(fmt::format("Tracker {}: category not found, type {}", eventName, _typeName));
}

// The reported texts need not match the enumerators: Kingdom is sent as KingdomTutorial here, but
// as Kingdom by the main menu's tracker.
TutorialsTracker::TutorialsTracker()
    : Tracker("Tutorials", {{TutorialType::GameIntro, "GameIntro"},
                            {TutorialType::Kingdom, "KingdomTutorial"},
                            {TutorialType::Equipment, "EquipmentTutorial"}}) {}

MainMenuTracker::MainMenuTracker()
    : Tracker("MainMenu", {{EventType::Lobby, "Lobby"},
                           {EventType::Equipment, "Equipment"},
                           {EventType::Shop, "Shop"},
                           {EventType::Kingdom, "Kingdom"},
                           {EventType::UnusedPossibilities, "UnusedPossibilities"}}) {}

GameplayTracker::GameplayTracker()
    : Tracker("Gameplay", {{EventType::PlayerMovementDirection, "PlayerMovementDirection"}}) {}

MonetizationTracker::MonetizationTracker()
    : Tracker("Monetization", {{EventType::Ads, "Ads"}, {EventType::PreRegistration, "PreRegistrationGiftGiven"}}) {}

}  // namespace Prototypes
