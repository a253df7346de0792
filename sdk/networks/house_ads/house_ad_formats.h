#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "sdk/core/ads/ad_data.h"
#include "sdk/networks/house_ads/quor_ads_event.h"

namespace sdk {

// What can happen to a house ad, whatever its format. A panel's "show" is Opened.
enum class HouseAdOutcome { Loaded, Opened, Closed, Completed, Clicked, NoFill, Error, Cached };

// One of the house-ad engine's five formats, and which of the engine's events stands for which outcome.
struct HouseAdFormat {
  // Null for a type that the engine does not serve.
  static const HouseAdFormat* Find(std::string_view _type);
  static std::span<const HouseAdFormat> All();

  // None for an outcome that this format does not have.
  std::optional<QuorAdsEvent::eventId> EventOf(HouseAdOutcome _outcome) const;
  bool IsPanel() const { return type == std::string_view(AdData::TYPE_PANEL); }
  // The two video formats play the same ads.
  bool SharesAdsWith(std::string_view _type) const;

  const char* type;
  // Its name in the debug log.
  const char* words;
  QuorAdsEventGroup events;
  // In the order of `events`.
  std::span<const HouseAdOutcome> outcomes;
};

}  // namespace sdk
