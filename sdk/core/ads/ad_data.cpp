/*
 * Moves one ad unit between empty, loading and loaded, and sets the wait for the first two.
 * Starting a load stamps the clock, and SetLoaded or SetEmpty measures from that stamp. The
 * failure count feeds both the back-off and the attempt limit.
 */
#include "sdk/core/ads/ad_data.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/time/clock.h"
#include "sdk/core/ads/ad_service.h"

namespace sdk {
namespace {

constexpr std::pair<std::string_view, int AdService::*> ATTEMPT_LIMITS[] = {
    {AdData::TYPE_INTERSTITIAL, &AdService::max_interstitial_attempts},
    {AdData::TYPE_INTERSTITIAL_VIDEO, &AdService::max_interstitial_video_attempts},
    {AdData::TYPE_VIDEO, &AdService::max_rewarded_video_attempts},
    {AdData::TYPE_PANEL, &AdService::max_panel_attempts},
    {AdData::TYPE_BANNER, &AdService::max_banner_attempts},
    {AdData::TYPE_IN_GAME, &AdService::max_in_game_attempts}};

// Capped before the cast, as converting a double beyond int's range is undefined.
int Saturated(double _value) { return static_cast<int>(std::min<double>(_value, INT_MAX)); }

}  // namespace

AdData::AdData(int _adNetworkId, std::string _key, std::string _keyNoComp, std::string _type,
               const std::shared_ptr<AdLocation>& _location)
    : ad_network_id(_adNetworkId),
      key(std::move(_key)),
      key_no_comp(std::move(_keyNoComp)),
      type(std::move(_type)),
      location(_location) {}

bool AdData::IsFullScreenType(std::string_view _type) {
  return _type == TYPE_INTERSTITIAL || _type == TYPE_INTERSTITIAL_VIDEO || _type == TYPE_VIDEO;
}

int AdData::GetTimeoutLenght(int _iteration) {
  // Iteration 4 gives 3 * 2^3 = 24. For a huge one ldexp returns infinity, which is capped to
  // INT_MAX.
  return _iteration <= 0 ? 0 : Saturated(std::ldexp(DEFAULT_TIMEOUT_LENGHT, _iteration - 1));
}

void AdData::SetAdService(AdService& _service) {
  ad_service = &_service;
  SetMaxAttempts();
}

void AdData::SetMaxAttempts() {
  for (const auto& [limitedType, limit] : ATTEMPT_LIMITS) {
    // This is a copy, so a later change of the service's limits needs another call. An unlisted
    // type keeps its value.
    if (ad_service && type == limitedType) max_attempts = ad_service->*limit;
  }
}

void AdData::SetStartedLoading() {
  state = STATE_LOADING;
  preload_timeout = LOAD_TIMEOUT;
  load_start = platform::Clock::RealSeconds();
}

void AdData::SetLoaded() {
  state = STATE_LOADED;
  attempt = -1;
  MeasureLoadTime();
}

void AdData::SetEmpty() {
  state = STATE_EMPTY;
  // After a success attempt goes from -1 to 0, so the wait is 0; a new unit's first failure makes
  // it 1, so 3 seconds.
  preload_timeout = GetTimeoutLenght(++attempt);
  MeasureLoadTime();
}

void AdData::MeasureLoadTime() { load_time = Saturated((platform::Clock::RealSeconds() - load_start) * 1000); }

}  // namespace sdk
