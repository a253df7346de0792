#pragma once

#include "engine/core/ref.h"

namespace sdk {

class InGameAdUnit;

// Passed to every load; only banners heed it.
struct AdPreferences {
  enum class BannerSize { SMALL, LARGE, SMART };
  enum class BannerPosition { TOP, BOTTOM };

  BannerSize banner_size = BannerSize::SMALL;
  BannerPosition banner_position = BannerPosition::TOP;
};

// Where the house-ad panel stands on the screen.
struct AdOffset {
  static AdOffset GetDefault() { return {}; }

  int x = 0;
  int y = 0;
};

// What a request may add to a show; without it the ad covers the screen.
struct AdShowParameters {
  // When set, the ad is drawn on this unit and not over the screen.
  engine::Ref<InGameAdUnit> in_game_ad_unit;
};

// Install attribution by the operating system, which this platform does not have.
struct AdNetworksAttribution {
  static void Register() {}
  static void UpdateConversionValue(int /*_conversionValue*/) {}
};

}  // namespace sdk
