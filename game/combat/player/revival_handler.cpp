/*
 * Decides whether a fallen hero may be revived and reports the answer through one stored callback.
 * Exit, the end of the countdown and a failed ad all answer false; a watched ad answers true.
 */
#include "game/combat/player/revival_handler.h"

#include "game/framework/analytics/analytics_manager.h"
#include "game/framework/prices/ads_manager.h"
#include "game/run/flow/gameplay_manager.h"
#include "game/run/ui/revival_popup.h"
#include "game/run/ui/ui_manager.h"

namespace Prototypes::Duvodoved::Gameplay {

void RevivalHandler::TryRevivePlayer(Callback<bool> _revivalCompleted) {
  // Stored before the test, because Decline answers through it.
  revivalCompleted = std::move(_revivalCompleted);
  // With 1 revival allowed, the first fall gets an offer, and after one watched ad 1 >= 1 declines
  // at once.
  if (revivedTimes >= allowedRevivesAmount || !AdsManager::IsAdsAvailable()) return Decline();

  RevivalPopupSettings offer;
  offer.CountDownTime = revivalCountDownTime;
  offer.WatchAdClicked = {this, &RevivalHandler::WatchAd};
  offer.ExitClicked = offer.CountDownOver = {this, &RevivalHandler::Decline};
  GameplayManager::Instance()->GetUiManager()->ShowRevivalPopup(offer);
}

// The ads manager also answers when no ad is left by now.
void RevivalHandler::WatchAd() { AdsManager::ShowAds(AdsType::RewardedAd, {this, &RevivalHandler::AdWatched}); }

void RevivalHandler::AdWatched(bool _result) {
  if (_result) {
    // Only a watched ad counts, so a declined offer uses up nothing.
    ++revivedTimes;
    AnalyticsManager::GetTracker<MonetizationTracker>().TrackEvent(MonetizationTracker::EventType::Ads,
                                                                   "GameplayRevival");
  }
  Complete(_result);
}

}  // namespace Prototypes::Duvodoved::Gameplay
