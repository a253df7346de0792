#pragma once

// The operations that pass unchanged from the facade through a bridge to the house-ad plug-in. Each of those layers
// expands these two tables, so a new setting or command is one new row.

// X(operation, the plug-in's method, parameter type, key in the remote configuration), in the order of applying.
// clang-format off
#define HOUSE_AD_SETTINGS(X) \
  X(SetDebugMode, setDebugMode, bool, quor_ads_debug_enabled) \
  X(SetCacheIdleTimeout, setCacheIdleTimeout, int, quor_ads_cache_idle_timeout) \
  X(SetCacheFailedTimeout, setCacheFailedTimeout, int, quor_ads_cache_failed_timeout) \
  X(SetCacheHandleTimeout, setCacheHandleTimeout, int, quor_ads_cache_handle_timeout) \
  X(SetConnectionTimeout, setConnectionTimeout, int, quor_ads_connection_timeout) \
  X(SetVastUrl, setVastUrl, const std::string&, quor_ads_vast_url) \
  X(SetCacheStaticLimit, setCacheStaticLimit, int, quor_ads_cache_static_limit) \
  X(SetCacheVideoLimit, setCacheVideoLimit, int, quor_ads_cache_video_limit) \
  X(SetCachePanelLimit, setCachePanelLimit, int, quor_ads_cache_panel_limit) \
  X(SetCachedAdsQueueLimit, setCachedAdsQueueLimit, int, quor_ads_queue_limit) \
  X(SetAutoCacheStaticState, setAutoCacheStaticState, bool, quor_ads_auto_cache_static_enabled) \
  X(SetAutoCacheVideoState, setAutoCacheVideoState, bool, quor_ads_auto_cache_video_enabled) \
  X(SetAutoCachePanelState, setAutoCachePanelState, bool, quor_ads_auto_cache_panel_enabled) \
  X(SetCachedAdsQueueState, setCachedAdsQueueState, bool, quor_ads_queue_enabled) \
  X(SetInstallTrackingUrl, setInstallTrackingUrl, const std::string&, quor_ads_install_tracking_url) \
  X(SetCloseableVideo, setCloseableVideo, bool, quor_ads_closable_video_enabled) \
  X(InterstitialVideoDuration, interstitialVideoDuration, int, quor_ads_video_interstitial_duration) \
  X(SetSingularEnabled, setSingularEnabled, bool, quor_ads_singular_enabled) \
  X(SetCampaignCappingState, setCampaignCappingState, bool, quor_ads_capping_campaign_capping_enabled) \
  X(SetCreativeCappingState, setCreativeCappingState, bool, quor_ads_capping_creative_capping_enabled) \
  X(SetGameCappingState, setGameCappingState, bool, quor_ads_capping_game_capping_enabled) \
  X(SetCampaignInRowCappingState, setCampaignInRowCappingState, bool, quor_ads_campaigns_in_a_row_capping_enabled) \
  X(SetCreativeInRowCappingState, setCreativeInRowCappingState, bool, \
    quor_ads_capping_creative_in_a_row_capping_enabled) \
  X(SetGameInRowCappingState, setGameInRowCappingState, bool, quor_ads_capping_game_in_a_row_capping_enabled) \
  X(SetCampaignMaxLoadsCappingState, setCampaignMaxLoadsCappingState, bool, \
    quor_ads_capping_max_campaigns_per_session_capping_enabled) \
  X(SetCreativeMaxLoadsCappingState, setCreativeMaxLoadsCappingState, bool, \
    quor_ads_capping_max_creatives_per_session_capping_enabled) \
  X(SetGameMaxLoadsCappingState, setGameMaxLoadsCappingState, bool, \
    quor_ads_capping_max_game_per_session_capping_enabled) \
  X(SetCampaignsCappedByAdType, setCampaignsCappedByAdType, bool, quor_ads_capping_campaigns_capped_by_ad_type) \
  X(SetCreativeCappedByAdType, setCreativeCappedByAdType, bool, quor_ads_capping_creatives_capped_by_ad_type) \
  X(SetGamesCappedByAdType, setGamesCappedByAdType, bool, quor_ads_capping_games_by_ad_type) \
  X(SetCampaignsInRowLimit, setCampaignsInRowLimit, int, quor_ads_capping_limit_campaigns_in_a_row) \
  X(SetCreativeInRowLimit, setCreativeInRowLimit, int, quor_ads_capping_limit_creatives_in_a_row) \
  X(SetGameInRowLimit, setGameInRowLimit, int, quor_ads_capping_limit_games_in_row) \
  X(SetCappingPerCampaign, setCappingPerCampaign, int, quor_ads_capping_by_campaign_limit) \
  X(SetCappingPerCreative, setCappingPerCreative, int, quor_ads_capping_by_creative_limit) \
  X(SetCappingPerGame, setCappingPerGame, int, quor_ads_capping_by_game_limit)

// X(operation, the plug-in's method). None takes a parameter.
#define HOUSE_AD_COMMANDS(X) \
  X(LoadInterstitial, loadInterstitial) \
  X(ShowInterstitial, showInterstitial) \
  X(ShowCachedInterstitial, showCachedInterstitial) \
  X(LoadInterstitialVideo, loadInterstitialVideo) \
  X(ShowInterstitialVideo, showInterstitialVideo) \
  X(ShowCachedInterstitialVideo, showCachedInterstitialVideo) \
  X(LoadRewardedVideo, loadRewardedVideo) \
  X(ShowRewardedVideo, showRewardedVideo) \
  X(ShowCachedRewardedVideo, showCachedRewardedVideo) \
  X(LoadPlayable, loadPlayable) \
  X(ShowPlayable, showPlayable) \
  X(ShowCachedPlayable, showCachedPlayable) \
  X(LoadPanel, loadPanel)
// clang-format on
