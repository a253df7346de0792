/*
 * Looks a keyword's text up in the forced and soft lists; the match is exact, so unknown or empty
 * text gives false.
 */
#include "sdk/core/ads/ad_location.h"

#include <algorithm>

namespace sdk {

bool AdLocation::IsLocationForced(std::string_view _keyword) {
  return std::ranges::count(forced_locations, _keyword, &AdLocationKeyword::getKeyword) > 0;
}

bool AdLocation::IsLocationSoft(std::string_view _keyword) {
  return std::ranges::count(soft_locations, _keyword, &AdLocationKeyword::getKeyword) > 0;
}

}  // namespace sdk
