/*
 * Gives each plug-in message a number and a receiver name, and describes each ad format as an
 * inclusive range of those numbers. The number ties it together: it is the index into RECEIVERS,
 * so a name can be turned into an id and an id into a name. The groups cut that table into slices
 * for registration, which works only while a format's events stay next to each other and both
 * lists keep the same order.
 */
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace sdk {

// One report of the house-ad plug-in, with the text that it sent.
struct QuorAdsEvent {
  // Within a format, this is also the order in which the plug-in is told the receivers' names.
  enum eventId {
    // Numbering starts at 0 and must match RECEIVERS entry by entry. If an event is added here
    // without a name there, the array still compiles, its last entry is left empty, and the names
    // after the gap point to the wrong events.
    INTERSTITIAL_LOADED,
    INTERSTITIAL_OPENED,
    // Plain interstitials report the click before the close and have no completed event, unlike
    // the three formats that follow, so the offsets within a group differ between formats.
    INTERSTITIAL_CLICKED,
    INTERSTITIAL_CLOSED,
    INTERSTITIAL_NOFILL,
    INTERSTITIAL_ERROR,
    INTERSTITIAL_CACHED,
    // Interstitial videos take 7 to 14.
    INTERSTITIAL_VIDEO_LOADED,
    INTERSTITIAL_VIDEO_OPENED,
    INTERSTITIAL_VIDEO_CLOSED,
    INTERSTITIAL_VIDEO_COMPLETED,
    INTERSTITIAL_VIDEO_CLICKED,
    INTERSTITIAL_VIDEO_NOFILL,
    INTERSTITIAL_VIDEO_ERROR,
    INTERSTITIAL_VIDEO_CACHED,
    // Rewarded videos take 15 to 22, in the same inner order as interstitial videos.
    REWARDED_VIDEO_LOADED,
    REWARDED_VIDEO_OPENED,
    REWARDED_VIDEO_CLOSED,
    REWARDED_VIDEO_COMPLETED,
    REWARDED_VIDEO_CLICKED,
    REWARDED_VIDEO_NOFILL,
    REWARDED_VIDEO_ERROR,
    REWARDED_VIDEO_CACHED,
    // Playables take 23 to 30, again in that inner order.
    PLAYABLE_LOADED,
    PLAYABLE_OPENED,
    PLAYABLE_CLOSED,
    PLAYABLE_COMPLETED,
    PLAYABLE_CLICKED,
    PLAYABLE_NOFILL,
    PLAYABLE_ERROR,
    PLAYABLE_CACHED,
    // Panels take 31 to 35 and have no closed, completed or cached event.
    PANEL_LOADED,
    PANEL_SHOW,
    PANEL_CLICK,
    PANEL_NOFILL,
    PANEL_ERROR,
    // From here on the events belong to no format group and are registered one at a time.
    PODUCTION_APP_ID_REQUEST,
    CONVERSION_MODEL_UPDATE,
    LOGGED_MESSAGE,
    // Not an event but the number of them, 39. It sizes the tables and also stands for a name that
    // was not found, so it must stay last.
    EVENT_COUNT
  };

  // The method that the plug-in is told to call for each event.
  static constexpr std::array<std::string_view, EVENT_COUNT> RECEIVERS = {"OnInterstitialLoadedCallback",
                                                                          "OnInterstitialOpenedCallback",
                                                                          "OnInterstitialClickedCallback",
                                                                          "OnInterstitialClosedCallback",
                                                                          "OnInterstitialNoFillCallback",
                                                                          "OnInterstitialErrorCallback",
                                                                          "OnInterstitialCachedCallback",
                                                                          "OnInterstitialVideoLoadedCallback",
                                                                          "OnInterstitialVideoOpenedCallback",
                                                                          "OnInterstitialVideoClosedCallback",
                                                                          "OnInterstitialVideoCompletedCallback",
                                                                          "OnInterstitialVideoClickedCallback",
                                                                          "OnInterstitialVideoNoFillCallback",
                                                                          "OnInterstitialVideoErrorCallback",
                                                                          "OnInterstitialVideoCachedCallback",
                                                                          "OnRewardedVideoLoadedCallback",
                                                                          "OnRewardedVideoOpenedCallback",
                                                                          "OnRewardedVideoClosedCallback",
                                                                          "OnRewardedVideoCompletedCallback",
                                                                          "OnRewardedVideoClickedCallback",
                                                                          "OnRewardedVideoNoFillCallback",
                                                                          "OnRewardedVideoErrorCallback",
                                                                          "OnRewardedVideoCachedCallback",
                                                                          "OnPlayableLoadedCallback",
                                                                          "OnPlayableOpenedCallback",
                                                                          "OnPlayableClosedCallback",
                                                                          "OnPlayableCompletedCallback",
                                                                          "OnPlayableClickedCallback",
                                                                          "OnPlayableNoFillCallback",
                                                                          "OnPlayableErrorCallback",
                                                                          "OnPlayableCachedCallback",
                                                                          "OnPanelLoadedCallback",
                                                                          "OnPanelShowCallback",
                                                                          "OnPanelClickCallback",
                                                                          "OnPanelNoFillCallback",
                                                                          "OnPanelErrorCallback",
                                                                          "RequestProductionAppId",
                                                                          "OnConversionModelUpdateCallback",
                                                                          "OnLoggedNativeMessageCallback"};

  // Tells a listener which event was raised, so one handler can serve several.
  eventId id;
  // The message text exactly as it was received.
  std::string data;
};

// The events of one ad format, which are registered together.
struct QuorAdsEventGroup {
  // Both ends belong to the group, hence the added one: for panels, 35 - 31 + 1 = 5. The last
  // event must not come before the first, or the result would wrap to a huge unsigned number.
  constexpr size_t Size() const { return last - first + 1; }
  // Returns a view into the static table, not a copy, so it stays valid for the whole run. The
  // interstitial group yields entries 0 to 6.
  constexpr std::span<const std::string_view> Receivers() const {
    return std::span(QuorAdsEvent::RECEIVERS).subspan(first, Size());
  }

  // These two must be the lowest and highest ids of the format. An event inserted beyond either
  // end is left out of the registration.
  QuorAdsEvent::eventId first;
  QuorAdsEvent::eventId last;
};

// Covers ids 0 to 6, seven names.
inline constexpr QuorAdsEventGroup INTERSTITIAL_EVENTS{QuorAdsEvent::INTERSTITIAL_LOADED,
                                                       QuorAdsEvent::INTERSTITIAL_CACHED};
inline constexpr QuorAdsEventGroup INTERSTITIAL_VIDEO_EVENTS{QuorAdsEvent::INTERSTITIAL_VIDEO_LOADED,
                                                             QuorAdsEvent::INTERSTITIAL_VIDEO_CACHED};
inline constexpr QuorAdsEventGroup REWARDED_VIDEO_EVENTS{QuorAdsEvent::REWARDED_VIDEO_LOADED,
                                                         QuorAdsEvent::REWARDED_VIDEO_CACHED};
inline constexpr QuorAdsEventGroup PLAYABLE_EVENTS{QuorAdsEvent::PLAYABLE_LOADED, QuorAdsEvent::PLAYABLE_CACHED};
// Ends at the error event because panels have no cached one, which the other groups end with.
inline constexpr QuorAdsEventGroup PANEL_EVENTS{QuorAdsEvent::PANEL_LOADED, QuorAdsEvent::PANEL_ERROR};

}  // namespace sdk
