/*
 * Holds the remote settings as plain data, with a Boost.Describe list after each struct so that
 * generic code can walk the members by name. AppConfigSettings is the root: its two bases
 * contribute their fields as if they were its own, while ad priorities, A/B tests and impression
 * rates hang below it as nested records. Nothing here checks a value or acts on it. A new field
 * takes two edits, the member with its default and its name in the list below the struct, because
 * a member left out of the list still compiles but stays invisible to reflection.
 */
#pragma once

#include <boost/describe.hpp>
#include <optional>
#include <string>
#include <vector>

// The "settings" record of the remote configuration. Fields are named as the document's keys.
namespace sdk {

// The networks that get the first turns for one ad type.
struct AppConfigAdPriorities {
  std::string type;
  // The numbers start at 0 so that a record that was only partly filled never holds an
  // indeterminate value.
  int campaign_id = 0;
  std::string campaign_title;
  int campaign_priority = 0;
  // A vector keeps the order in which the networks were added, which matters to code that gives
  // them turns from the front.
  std::vector<int> ad_networks;
};
// The macro has to stand in the struct's own namespace, after its definition. The empty
// parentheses say that there are no bases to describe.
BOOST_DESCRIBE_STRUCT(AppConfigAdPriorities, (), (type, campaign_id, campaign_title, campaign_priority, ad_networks))

struct AppConfigABTestVariant {
  int variant_id = 0;
  // Kept as one opaque text, so a game can change what it puts here without any change to this
  // struct.
  std::string parameters;  // Handed to the game unchanged.
};
BOOST_DESCRIBE_STRUCT(AppConfigABTestVariant, (), (variant_id, parameters))

struct AppConfigABTest {
  int test_id = 0;
  // A fraction and not a percentage, in spite of the name: a quarter of the new players is 0.25,
  // and 25 would lie outside the range.
  double percentage = 0;          // The share of new players, from 0 to 1.
  // The word for every country is in capitals here but in lower case in AppConfigAdImpressionRate,
  // so one case-sensitive check cannot serve both.
  std::string enabled_countries;  // "ALL", or codes separated by ";".
  // A test configured without the list cannot be assigned.
  std::optional<std::vector<AppConfigABTestVariant>> variants;
};
// Since variants is an optional, an absent list (nullopt) stays distinct from a list that is
// present but empty. Test it before dereferencing, and don't replace it with a plain vector, which
// would merge the two cases.
BOOST_DESCRIBE_STRUCT(AppConfigABTest, (), (test_id, percentage, enabled_countries, variants))

struct AppConfigABTests {
  std::string enabled_countries;  // Decides nothing: each test has a list of its own.
  // A null entry is skipped.
  std::vector<std::optional<AppConfigABTest>> tests;
};
// The elements of tests are optionals, so a null keeps its place in the vector and does not turn
// into a default test with id 0. Check each element before reading it.
BOOST_DESCRIBE_STRUCT(AppConfigABTests, (), (enabled_countries, tests))

// US dollars for one impression, by ad type.
struct AppConfigAdImpressionRate {
  std::string country;  // "all", or codes separated by ";".
  // Rates are per single impression, not per thousand: 2 dollars for a thousand impressions is
  // 0.002 here. Values this small are why the type must stay a floating-point one.
  double interstitial = 0;
  double interstitial_video = 0;
  // The underscore is needed because "static" is a C++ keyword. Reflection reports the name with
  // it, as "static_", so code that matches names to keys has to allow for the difference.
  double static_ = 0;
  double video = 0;
  double banner = 0;
  double more_apps = 0;
  double panel = 0;
  double playable = 0;
};
BOOST_DESCRIBE_STRUCT(AppConfigAdImpressionRate, (),
                      (country, interstitial, interstitial_video, static_, video, banner, more_apps, panel, playable))

struct AppConfigSettingsAdImpressionRateByNetwork {
  // The default of -1 keeps an entry whose id was never set apart from one that names id 0.
  int ad_service_id = -1;
  // Rates are found in three steps: the entry for the network, then the element for the country,
  // then the field for the ad type.
  std::vector<AppConfigAdImpressionRate> rates_by_country;
};
BOOST_DESCRIBE_STRUCT(AppConfigSettingsAdImpressionRateByNetwork, (), (ad_service_id, rates_by_country))

// The settings of the house-ad plug-in.
struct AppConfigHouseAdSettings {
  // Every flag of this struct starts false, every number at 0 and every text empty, so an unfilled
  // record switches none of these features on.
  bool quor_ads_debug_enabled = false;
  int quor_ads_cache_idle_timeout = 0;
  int quor_ads_cache_failed_timeout = 0;
  int quor_ads_cache_handle_timeout = 0;
  int quor_ads_connection_timeout = 0;
  std::string quor_ads_vast_url;
  int quor_ads_cache_static_limit = 0;
  int quor_ads_cache_video_limit = 0;
  int quor_ads_cache_panel_limit = 0;
  bool quor_ads_auto_cache_static_enabled = false;
  bool quor_ads_auto_cache_video_enabled = false;
  bool quor_ads_auto_cache_panel_enabled = false;
  std::string quor_ads_install_tracking_url;
  bool quor_ads_closable_video_enabled = false;
  int quor_ads_video_interstitial_duration = 0;
  bool quor_ads_capping_campaign_capping_enabled = false;
  bool quor_ads_capping_creative_capping_enabled = false;
  bool quor_ads_capping_game_capping_enabled = false;
  // Unlike its neighbours, this name has no "capping" after the prefix. Field names double as the
  // document's keys, so making the names uniform would break the match.
  bool quor_ads_campaigns_in_a_row_capping_enabled = false;
  bool quor_ads_capping_creative_in_a_row_capping_enabled = false;
  bool quor_ads_capping_game_in_a_row_capping_enabled = false;
  bool quor_ads_capping_max_campaigns_per_session_capping_enabled = false;
  bool quor_ads_capping_max_creatives_per_session_capping_enabled = false;
  bool quor_ads_capping_max_game_per_session_capping_enabled = false;
  bool quor_ads_capping_campaigns_capped_by_ad_type = false;
  bool quor_ads_capping_creatives_capped_by_ad_type = false;
  // Here "capped" is absent, though the two fields above have it. The spelling is part of the key
  // and has to stay.
  bool quor_ads_capping_games_by_ad_type = false;
  int quor_ads_capping_limit_campaigns_in_a_row = 0;
  int quor_ads_capping_limit_creatives_in_a_row = 0;
  // Spelled "in_row", where the two limits above say "in_a_row"; this too must remain as the key
  // has it.
  int quor_ads_capping_limit_games_in_row = 0;
  int quor_ads_capping_by_campaign_limit = 0;
  int quor_ads_capping_by_creative_limit = 0;
  int quor_ads_capping_by_game_limit = 0;
  std::string quor_ads_shared_data_suite_name;
  bool quor_ads_singular_enabled = false;
  bool quor_ads_queue_enabled = false;
  int quor_ads_queue_limit = 0;
};
// The order of names in the list is the order in which reflection visits them. Keeping it equal to
// the declaration order makes a forgotten field easy to spot.
BOOST_DESCRIBE_STRUCT(
    AppConfigHouseAdSettings, (),
    (quor_ads_debug_enabled, quor_ads_cache_idle_timeout, quor_ads_cache_failed_timeout, quor_ads_cache_handle_timeout,
     quor_ads_connection_timeout, quor_ads_vast_url, quor_ads_cache_static_limit, quor_ads_cache_video_limit,
     quor_ads_cache_panel_limit, quor_ads_auto_cache_static_enabled, quor_ads_auto_cache_video_enabled,
     quor_ads_auto_cache_panel_enabled, quor_ads_install_tracking_url, quor_ads_closable_video_enabled,
     quor_ads_video_interstitial_duration, quor_ads_capping_campaign_capping_enabled,
     quor_ads_capping_creative_capping_enabled, quor_ads_capping_game_capping_enabled,
     quor_ads_campaigns_in_a_row_capping_enabled, quor_ads_capping_creative_in_a_row_capping_enabled,
     quor_ads_capping_game_in_a_row_capping_enabled, quor_ads_capping_max_campaigns_per_session_capping_enabled,
     quor_ads_capping_max_creatives_per_session_capping_enabled, quor_ads_capping_max_game_per_session_capping_enabled,
     quor_ads_capping_campaigns_capped_by_ad_type, quor_ads_capping_creatives_capped_by_ad_type,
     quor_ads_capping_games_by_ad_type, quor_ads_capping_limit_campaigns_in_a_row,
     quor_ads_capping_limit_creatives_in_a_row, quor_ads_capping_limit_games_in_row, quor_ads_capping_by_campaign_limit,
     quor_ads_capping_by_creative_limit, quor_ads_capping_by_game_limit, quor_ads_shared_data_suite_name,
     quor_ads_singular_enabled, quor_ads_queue_enabled, quor_ads_queue_limit))

// Keys that the service sends to all the publisher's apps and that this one only carries.
struct AppConfigCarriedSettings {
  std::string adjust_app_token;
  int branch_lock_with_video_ad_timeout = 0;
  bool branch_tracker_enabled = false;
  int branch_video_ad_count = 0;
  bool disable_external_ads = false;
  int first_banner_delay = 0;
  std::string gift_box_item_frequent;
  std::string gift_box_item_infrequent;
  std::string gift_box_item_special;
  std::string gift_box_item_very_rare;
  std::string kidoz_app_token;
  bool kidoz_enabled = false;
  int kidoz_publisher_id = 0;
  bool more_apps_enabled = false;
  int next_banner_delay = 0;
  int ownership = 0;
  bool players_tracker_enabled = false;
  bool promo_tracker_enabled = false;
  int rate_dialog_interval = 0;
  int rewarded_video_reward = 0;
  bool show_privacy_policy = false;
  // An int among flags, so a value other than 0 or 1 is kept as it is; changing it to bool would
  // lose that.
  int show_rate_us = 0;
  bool stats_tracker_enabled = false;
  std::string target_age;
  std::string target_gender;
  bool tracker_enabled = false;
  std::string tracker_link;
  int unlock_all_video_ad_count = 0;
  std::string flurry_app_key;
  std::string flurry_id;
  std::string ga_id;
  // The one number in this struct that does not start at 0: an unfilled record holds 1.
  double ga_track_amount = 1;
  std::string global_ga_id;
  std::string push_notifications;
  std::string soomla_app_key;
  std::string fb_app_id;
  std::string fb_client_token;
  std::string app_version_live;
  std::string update_image_live;
  int sk_ad_network_controller_type = 0;
  int sk_ad_network_controller_measurement_period = 0;
  std::string iron_source_analytics_app_key;
  std::string mintegral_api_key;
  std::string mintegral_interstitial_placement_id;
  std::string mintegral_rewarded_placement_id;
  std::string quor_trace_config_endpoint;
  std::string ump_enabled_countries;
  std::string sfbx_app_key;
};
// Boost.Describe accepts a limited number of names in one list, and this one is long. A group that
// keeps growing may have to be split into another base, as the flat settings already are.
BOOST_DESCRIBE_STRUCT(AppConfigCarriedSettings, (),
                      (adjust_app_token, branch_lock_with_video_ad_timeout, branch_tracker_enabled,
                       branch_video_ad_count, disable_external_ads, first_banner_delay, gift_box_item_frequent,
                       gift_box_item_infrequent, gift_box_item_special, gift_box_item_very_rare, kidoz_app_token,
                       kidoz_enabled, kidoz_publisher_id, more_apps_enabled, next_banner_delay, ownership,
                       players_tracker_enabled, promo_tracker_enabled, rate_dialog_interval, rewarded_video_reward,
                       show_privacy_policy, show_rate_us, stats_tracker_enabled, target_age, target_gender,
                       tracker_enabled, tracker_link, unlock_all_video_ad_count, flurry_app_key, flurry_id, ga_id,
                       ga_track_amount, global_ga_id, push_notifications, soomla_app_key, fb_app_id, fb_client_token,
                       app_version_live, update_image_live, sk_ad_network_controller_type,
                       sk_ad_network_controller_measurement_period, iron_source_analytics_app_key, mintegral_api_key,
                       mintegral_interstitial_placement_id, mintegral_rewarded_placement_id, quor_trace_config_endpoint,
                       ump_enabled_countries, sfbx_app_key))

// The flat settings of the document: the keys that the SDK's services read, the house-ad engine's, and those that
// are only carried.
struct AppConfigSettings : AppConfigHouseAdSettings, AppConfigCarriedSettings {
  // Members of the bases are reached directly, as in settings.quor_ads_queue_limit, so a name must
  // not be declared again here: it would hide the inherited one and leave two separate values.
  std::vector<AppConfigAdPriorities> ad_priorities;
  AppConfigABTests ab_tests;
  std::vector<AppConfigSettingsAdImpressionRateByNetwork> ad_rates_by_ad_network;
  // False until a value is filled in, so a default-constructed record means no ads.
  bool ads_enabled = false;  // The master switch of the ad system.
  bool ad_tracker_enabled = false;
  std::string ad_tracker_link;
  int first_ad_delay = 0;            // Seconds.
  int forced_video_ad_interval = 0;  // Seconds.
  int next_ad_delay = 0;             // Seconds.
  std::string privacy_policy_link;   // Empty selects the account's own page.
  std::string app_key;               // Of the kids-safe ad network.
  bool override_privacy_comp = false;
  bool override_data_settings = false;
  bool override_age_settings = false;
  bool rewarded_ads_enabled = false;
  bool interstitial_ads_enabled = false;
  bool ad_requests_tracker_enabled = false;
  std::string singular_api_key;
  std::string singular_api_secret;
  // "skipable" has a single p in the key as well, so correcting the spelling here alone would
  // break the match.
  bool super_awesome_skipable_ads = false;
  // The comparison is strict: with the default, an ad shown for exactly 10 seconds is not
  // completed, and one shown for 10.5 seconds is.
  float ad_reward_time = 10;          // An ad shown for longer than this many seconds counts as completed.
  float unscaled_delta_time_cap = 5;  // Seconds.
  bool ga_disabled = false;
  std::string ga_disabled_countries;  // Separated by ";".
  bool allow_webview_navigation = false;
};
// Naming both bases lets reflection reach their members, but only when the caller asks for
// inherited ones with mod_inherited or walks the bases itself. A plain query for public members
// yields just the names listed here.
BOOST_DESCRIBE_STRUCT(AppConfigSettings, (AppConfigHouseAdSettings, AppConfigCarriedSettings),
                      (ad_priorities, ab_tests, ad_rates_by_ad_network, ads_enabled, ad_tracker_enabled,
                       ad_tracker_link, first_ad_delay, forced_video_ad_interval, next_ad_delay, privacy_policy_link,
                       app_key, override_privacy_comp, override_data_settings, override_age_settings,
                       rewarded_ads_enabled, interstitial_ads_enabled, ad_requests_tracker_enabled, singular_api_key,
                       singular_api_secret, super_awesome_skipable_ads, ad_reward_time, unscaled_delta_time_cap,
                       ga_disabled, ga_disabled_countries, allow_webview_navigation))

}  // namespace sdk
