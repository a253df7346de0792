#pragma once

#include "sdk/core/ads/ad_service.h"

namespace sdk {

// The last candidate of every full-screen location: always loaded, and never showing. A request that reaches it has
// been refused by every real network, which it logs now and then.
class NoFillWrapper : public AdService {
 public:
  // Seconds between two log lines.
  static constexpr double EVENT_TIMEOUT = 10;
  static constexpr int MAX_EVENTS_PER_SESSION = 10;

  NoFillWrapper();
  bool ShowAd(const std::shared_ptr<AdData>& _ad) override;

 private:
  double nextEventAvailableAt = 0;
  int eventsPerSession = 0;
};

}  // namespace sdk
