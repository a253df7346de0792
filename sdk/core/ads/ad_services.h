#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/duration.h"
#include "engine/core/event.h"
#include "sdk/core/ads/ad_service.h"
#include "sdk/core/privacy/privacy_settings.h"

namespace sdk {

// Keeps the ad system from reading its configuration for as long as it says so.
class IAdServiceInitBlocker {
 public:
  virtual ~IAdServiceInitBlocker() = default;
  virtual bool ShouldBlock() = 0;
};

// The hub of the ad system. It builds services, placements and units from the remote configuration, keeps the units
// loaded, offers each show request to the networks in turn, and calls the requester back exactly once when the show
// ends.
class AdServices {
 public:
  enum State {
    STATE_DISABLED,
    STATE_LOADING_CONFIG,
    STATE_WAITING_FOR_PRIVACY_SETTINGS,
    STATE_ENABLED,
    STATE_SHOWING_AD
  };
  // With whether the show counts as completed.
  using OnAdFinished = engine::Callback<bool>;
  using Placements = std::vector<std::shared_ptr<AdLocation>>;

  static void Init();
  static void Update();
  static void OnApllicationPause(bool _paused);
  static void AddInitBlocker(std::shared_ptr<IAdServiceInitBlocker> _blocker) {
    initBlockers.push_back(std::move(_blocker));
  }

  static State state() { return currentState; }
  // STATE_LOADING_CONFIG restarts the system.
  static void SetState(State _state);
  static inline engine::Event<State> OnStateChange;

  // A no-fill placement is always ready and never shows: skip those to learn whether a player would see an ad.
  static bool CanShowAd(const AdLocationKeyword& _location, bool _skipNoFill = false);
  // True when a network began a show. Only then is the callback called, on a later frame.
  static bool ShowAd(const AdLocationKeyword& _location, OnAdFinished _callback = {},
                     const AdShowParameters& _parameters = {});
  static bool RewardedAdsEnabled();
  static void HidePanelAd(bool _showAnimation);
  static void HideBannerAd();
  static void SetPanelAdOffset(AdOffset _offset) { panel_offset = _offset; }
  static AdOffset GetPanelAdOffset() { return panel_offset; }
  static void SetAdLoadPreferences(AdPreferences _preferences) { ad_load_preferences = _preferences; }

  // The ready placements of a keyword in the order of trying: by priority, then a draw by fill rate, then the network
  // rotation, with no-fill last. Each call may use up one turn of the rotation.
  static Placements SelectLocations(const std::string& _keyword);
  static bool CanShowForcedAd(const std::string& _keyword);
  // These only ever lengthen a wait.
  static void ResetForcedAdTimeout();
  static void ResetForcedLocationBranchEndTimeout();

  static void AddInGameAdUnit(InGameAdUnit& _unit);
  static void RemoveInGameAdUnit(InGameAdUnit& _unit);
  static const std::vector<engine::Ref<InGameAdUnit>>& GetInGameAdUnits() { return in_game_ad_units; }
  static inline engine::Event<InGameAdUnit&> OnAddInGameAdUnit;
  static inline engine::Event<InGameAdUnit&> OnRemoveInGameAdUnit;

  static void WaitForPrivacySettings(bool _lockPrivacyInit) {
    PrivacySettings::WaitForPrivacySettings(_lockPrivacyInit);
  }
  static void UnlockPrivacyInit() { PrivacySettings::UnlockPrivacyInit(); }
  static void SetAgeOverKidsProtectionLimit(bool _isOver) { PrivacySettings::SetAgeOverKidsProtectionLimit(_isOver); }
  static void SetDataCollectionConsent(bool _gaveConsent) { PrivacySettings::SetDataCollectionConsent(_gaveConsent); }
  static void SetUserAge(int _age) { PrivacySettings::SetUserAge(_age); }
  static void PrivacySettingsCollected() { PrivacySettings::PrivacySettingsCollected(); }
  static bool age_over_kids_protection_limit() { return PrivacySettings::age_over_kids_protection_limit(); }
  static bool consent_to_collect_data() { return PrivacySettings::consent_to_collect_data(); }
  static int user_age() { return PrivacySettings::user_age(); }

  // The record that names the country, or else the one for "all".
  static std::optional<AppConfigAdImpressionRate> GetAdImpressionRate(const std::string& _country, int _serviceId);
  // Hands the first unit of each type to the test service. It leaves the system's state as it is.
  static void SetupTestAds();
  // One line of rich text for each placement.
  static std::string GetAdsLog();
  static std::string GetAdsLogForLocation(const std::string& _keyword);

  // Every network adds itself here at load. Those that the configuration enables are then also in `ad_services`.
  static inline std::vector<std::shared_ptr<AdService>> unintialized_ad_services;
  static inline std::vector<std::shared_ptr<AdService>> ad_services;
  // The units that are kept loaded, each once.
  static inline std::vector<std::shared_ptr<AdData>> unique_ads;
  static inline Placements ad_locations;
  // The service whose show has not yet been reported to its requester.
  static inline AdService* active_service = nullptr;
  static inline bool ad_services_initialized = false;
  static inline bool game_sounds_muted = false;
  static inline AdOffset panel_offset;

  // Seconds. A forced ad needs the first count-down below 0, and at the keyword "forced" the second too.
  static inline engine::Duration forced_ads_timeout;
  static inline engine::Duration forced_location_branch_end_timeout;
  static inline int next_ad_delay = 0;
  static inline int forced_location_delay = 0;

  // Shows in this process. The total counts the first three kinds.
  static inline int interstitials_shown = 0;
  static inline int interstitial_videos_shown = 0;
  static inline int rewarded_videos_shown = 0;
  static inline int playables_shown = 0;
  static inline int in_game_ads_shown = 0;
  static inline int total_shown = 0;

 private:
  static void UpdateWatchdog(engine::Duration _delta);
  static void Preload(const std::shared_ptr<AdData>& _ad, engine::Duration _delta);
  static void BeginShow(AdService& _service, const AdLocationKeyword& _location, OnAdFinished _callback);
  static bool TryFinishShow();
  static void InvokeAdFinishedCallback();

  static void ReadAppConfig();
  static void AddNoFillAds();
  static bool IsReadyAt(const AdLocation& _placement, const std::string& _keyword);

  static inline State currentState = STATE_DISABLED;
  static inline std::vector<std::shared_ptr<IAdServiceInitBlocker>> initBlockers;
  static inline std::vector<engine::Ref<InGameAdUnit>> in_game_ad_units;
  // By ad type, the networks that still have a turn at the front.
  static inline std::map<std::string, std::vector<int>> ad_priorities;
  static inline std::optional<AdPreferences> ad_load_preferences;
  static inline OnAdFinished m_onAdFinishedCallback;
  static inline bool ad_completed = false;
  static inline engine::Duration adShowingStateTimer;
};

}  // namespace sdk
