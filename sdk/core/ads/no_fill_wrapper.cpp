/*
 * Answers every show request with false, and for some of them logs the location's keyword first.
 * ShowAd spaces those lines by time and caps their number, both in members of the object.
 */
#include "sdk/core/ads/no_fill_wrapper.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace sdk {

NoFillWrapper::NoFillWrapper() : AdService(SERVICE_NO_FILL) {
  title = "NoFill";
  state = STATE_ENABLED;
}

bool NoFillWrapper::ShowAd(const std::shared_ptr<AdData>& _ad) {
  const double now = engine::Time::Real();
  // The cap belongs to this object and is not saved.
  if (now <= nextEventAvailableAt || eventsPerSession >= MAX_EVENTS_PER_SESSION) return false;
  engine::Log::Info(fmt::format("NoFillWrapper::ShowAd Tracking event No Fill for '{}' location",
                                _ad->ad_location()->keyword.getKeyword()));
  nextEventAvailableAt = now + EVENT_TIMEOUT;
  ++eventsPerSession;
  return false;
}

}  // namespace sdk
