/*
 * Describes the house-ad formats in one constant table and answers lookups from it. Find picks a
 * format by its type, and EventOf turns an outcome into the engine's event id by its position in
 * that format's list.
 */
#include "sdk/networks/house_ads/house_ad_formats.h"

#include <algorithm>

namespace sdk {
namespace {

using enum HouseAdOutcome;

// The order is part of the data: an outcome's index is its distance from the group's first event.
// Closed is at 3 here but at 2 in the list below.
constexpr HouseAdOutcome STATIC_OUTCOMES[] = {Loaded, Opened, Clicked, Closed, NoFill, Error, Cached};
constexpr HouseAdOutcome PLAYED_OUTCOMES[] = {Loaded, Opened, Closed, Completed, Clicked, NoFill, Error, Cached};
constexpr HouseAdOutcome PANEL_OUTCOMES[] = {Loaded, Opened, Clicked, NoFill, Error};

constexpr HouseAdFormat FORMATS[] = {
    {AdData::TYPE_INTERSTITIAL, "interstitial", INTERSTITIAL_EVENTS, STATIC_OUTCOMES},
    {AdData::TYPE_INTERSTITIAL_VIDEO, "interstitial video", INTERSTITIAL_VIDEO_EVENTS, PLAYED_OUTCOMES},
    {AdData::TYPE_VIDEO, "video", REWARDED_VIDEO_EVENTS, PLAYED_OUTCOMES},
    {AdData::TYPE_PLAYABLE, "playable", PLAYABLE_EVENTS, PLAYED_OUTCOMES},
    {AdData::TYPE_PANEL, "panel", PANEL_EVENTS, PANEL_OUTCOMES}};

bool IsVideo(std::string_view _type) { return _type == AdData::TYPE_VIDEO || _type == AdData::TYPE_INTERSTITIAL_VIDEO; }

}  // namespace

std::span<const HouseAdFormat> HouseAdFormat::All() { return FORMATS; }

const HouseAdFormat* HouseAdFormat::Find(std::string_view _type) {
  // Compares the text of the types, not their pointers.
  const auto found = std::ranges::find(FORMATS, _type, &HouseAdFormat::type);
  return found != std::end(FORMATS) ? found : nullptr;
}

std::optional<QuorAdsEvent::eventId> HouseAdFormat::EventOf(HouseAdOutcome _outcome) const {
  const auto found = std::ranges::find(outcomes, _outcome);
  if (found == outcomes.end()) return std::nullopt;
  // For a panel, Clicked is at index 2 and gives `events.first + 2`; Closed is not in its list and
  // gave none above.
  return static_cast<QuorAdsEvent::eventId>(events.first + (found - outcomes.begin()));
}

bool HouseAdFormat::SharesAdsWith(std::string_view _type) const {
  return _type == type || (IsVideo(_type) && IsVideo(type));
}

}  // namespace sdk
