#pragma once

#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "sdk/core/config/app_config_settings.h"

// The remote configuration document. Fields are named as its keys, and an absent key leaves the default.
namespace sdk {

struct AppConfigInfo {
  std::string bundle_id;
  std::string title;
  std::string updated;
  std::string updated_readable;
  std::string production_app_id;
  std::string app_id;
  std::string app_version;
  std::string platform;
  std::string country;  // Two letters: where the service saw the request come from.
};
BOOST_DESCRIBE_STRUCT(AppConfigInfo, (),
                      (bundle_id, title, updated, updated_readable, production_app_id, app_id, app_version, platform,
                       country))

// One ad placed at a location.
struct AppConfigAd {
  int campaign_id = 0;
  int ad_id = 0;
  int ad_network_id = 0;
  int fill_rate = 0;  // Its weight in the location's draw.
  int priority = 0;   // Lower comes first.
  bool enabled = false;
  std::string key;
  std::string key_no_comp;  // For players over the child-protection age.
  std::string type;
};
BOOST_DESCRIBE_STRUCT(AppConfigAd, (),
                      (campaign_id, ad_id, ad_network_id, fill_rate, priority, enabled, key, key_no_comp, type))

struct AppConfigLocation {
  std::string keyword;
  int location_id = 0;
  std::vector<AppConfigAd> ad;
};
BOOST_DESCRIBE_STRUCT(AppConfigLocation, (), (keyword, location_id, ad))

// "no_comp" marks what serves players over the child-protection age. A limit of -1 attempts is no limit.
struct AppConfigAdNetworkSettings {
  bool enabled = false;
  std::string key1;
  std::string key2;
  std::string key3;
  std::string key1_no_comp;
  std::string key2_no_comp;
  std::string key3_no_comp;
  int test_mode = 0;
  bool allow_no_comp = false;
  int max_interstitial_attempts = -1;
  int max_interstitial_video_attempts = -1;
  int max_rewarded_video_attempts = -1;
  int max_panel_attempts = -1;
  int max_banner_attempts = -1;
  int max_in_game_attempts = -1;
};
BOOST_DESCRIBE_STRUCT(AppConfigAdNetworkSettings, (),
                      (enabled, key1, key2, key3, key1_no_comp, key2_no_comp, key3_no_comp, test_mode, allow_no_comp,
                       max_interstitial_attempts, max_interstitial_video_attempts, max_rewarded_video_attempts,
                       max_panel_attempts, max_banner_attempts, max_in_game_attempts))

struct AppConfigAdNetwork {
  int ad_network_id = 0;
  std::string keyword;
  std::string title;
  AppConfigAdNetworkSettings settings;
};
BOOST_DESCRIBE_STRUCT(AppConfigAdNetwork, (), (ad_network_id, keyword, title, settings))

struct AppConfigData {
  AppConfigInfo info;
  std::vector<AppConfigLocation> ads;
  AppConfigSettings settings;
  std::vector<AppConfigAdNetwork> ad_networks;
};
BOOST_DESCRIBE_STRUCT(AppConfigData, (), (info, ads, settings, ad_networks))

}  // namespace sdk
