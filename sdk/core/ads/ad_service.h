#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/tracked.h"
#include "platform/time/date_time.h"
#include "sdk/core/ads/ad_data.h"
#include "sdk/core/ads/ad_location.h"
#include "sdk/core/ads/ad_network_ids.h"
#include "sdk/core/ads/ad_options.h"
#include "sdk/core/analytics/impression_data.h"
#include "sdk/core/config/app_config_data.h"

namespace sdk {

// Base of every ad network, with the bookkeeping that they share. A network adds itself to
// AdServices::unintialized_ad_services at load and lasts as long as the process.
//
// Its Init sets STATE_ENABLED once it is ready. LoadAd starts only empty units, through StartLoading, and the outcome
// comes through SetAdLoaded and its kin. ShowAd calls the base first, marks the unit empty, and enters STATE_SHOWING_AD
// if it could show, through StartShowing; AdCompleted ends that. Overrides of SetData and Update call the base too.
class AdService : public engine::Tracked, public AdNetworkIds {
 public:
  enum State { STATE_DISABLED, STATE_ENABLED, STATE_SHOWING_AD };
  // No key matches the units of every key.
  using KeyFilter = std::optional<std::string>;

  static constexpr char EVENT_INITIALIZED[] = "initialized";
  static constexpr char EVENT_REQUEST[] = "request";
  static constexpr char EVENT_LOADED[] = "load";
  static constexpr char EVENT_SHOW[] = "show";
  static constexpr char EVENT_CLICK[] = "click";
  static constexpr char EVENT_FINISHED[] = "finished";
  // Seconds.
  static constexpr float AD_FAILED_TIMEOUT_ANDROID = 5;

  explicit AdService(int _serviceId);

  // At load: adds one service of this kind to AdServices::unintialized_ad_services, where the networks that the
  // configuration lists are looked for.
  template <class Service>
  static void RegisterAdService() {
    AddUninitialized(std::make_shared<Service>());
  }

  virtual void SetData(const AppConfigAdNetwork& _data);
  virtual void LogSDKVersions() {}
  virtual void OnApplicationPause(bool /*_paused*/) {}
  virtual std::vector<std::string> GetVersions() const { return {}; }
  virtual void Init() {}
  virtual bool LoadAd(const std::shared_ptr<AdData>& /*_ad*/, const std::optional<AdPreferences>& /*_preferences*/) {
    return true;
  }
  virtual void HidePanelAd(bool /*_showAnimation*/) {}
  virtual void HideBannerAd() {}
  virtual bool ShowAd(const std::shared_ptr<AdData>& _ad);
  virtual bool ShowInGameAd(const std::shared_ptr<AdData>& _ad, const AdShowParameters& _parameters);
  virtual void OnAddInGameAdUnit(InGameAdUnit& /*_unit*/) {}
  virtual void OnRemoveInGameAdUnit(InGameAdUnit& /*_unit*/) {}
  // The fail-safe. A full-screen ad stops the game's frames, so a show that has seen five seconds of them never took
  // the screen. It then ends, and counts as completed.
  virtual void Update();

  // Each changes all of this service's units that match. Only `key` is compared, never `key_no_comp`.
  void SetAdLoaded(const KeyFilter& _key, std::string_view _type) { ForEachMatch(_key, _type, &AdData::SetLoaded); }
  void SetAdCached(const KeyFilter& _key, std::string_view _type) { ForEachMatch(_key, _type, &AdData::SetCached); }
  void SetAdEmpty(const KeyFilter& _key, std::string_view _type) { ForEachMatch(_key, _type, &AdData::SetEmpty); }
  void SetAdFailedToLoad(const KeyFilter& _key, std::string_view _type) {
    ForEachMatch(_key, _type, &AdData::SetFailedToLoad);
  }
  void SetAdShown(const KeyFilter& /*_key*/, std::string_view /*_type*/) {}
  // The AdData::State of the first match, or -1.
  int GetAdState(const KeyFilter& _key, std::string_view _type) const;

  bool CanShowAd(const AdData& /*_ad*/) const { return state == STATE_ENABLED; }
  void AdStarted() { ad_started = true; }
  // A show that lasted longer than the configuration's reward time counts as completed, whatever the network says.
  void AdCompleted(bool _completed);
  static void UpdateSessionAdStats(std::string_view _eventType, std::string_view _adType);
  // Counts the event, tells the analytics back-ends if asked to, and calls the configured tracker link.
  void TrackEvent(const std::string& _eventType, const std::shared_ptr<AdLocation>& _location,
                  const std::string& _adType, const std::optional<ImpressionData>& _impression = {},
                  bool _trackToThirdParties = true) const;

  void SetAdImpressionRate(std::optional<AppConfigAdImpressionRate> _rate) { ad_impression_rate = std::move(_rate); }
  // US dollars for one impression, for networks that report no revenue.
  std::optional<double> TryGetImpressionRate(std::string_view _adType) const;

  State state = STATE_DISABLED;
  std::string title;
  const int service_id;
  std::vector<std::shared_ptr<AdData>> ads;
  // Of the current or the last show.
  std::shared_ptr<AdLocation> location_showing;
  std::shared_ptr<AdData> ad_showing;
  bool ad_started = false;
  bool ad_completed = false;
  engine::Duration ad_failed_timeout = AD_FAILED_TIMEOUT_ANDROID;
  // Failed loads in a row after which a unit is given up; -1 is no limit.
  int max_interstitial_attempts = -1;
  int max_interstitial_video_attempts = -1;
  int max_rewarded_video_attempts = -1;
  int max_panel_attempts = -1;
  int max_banner_attempts = -1;
  int max_in_game_attempts = -1;
  bool test_mode = false;

 protected:
  // Enters STATE_SHOWING_AD, then asks the network to show. In that order, as a network may report the show's end, or
  // its failure, inside the call, and the outcome must not depend on which it does. A call that throws leaves the
  // service ENABLED again, and the exception goes on.
  void StartShowing(const std::function<void()>& _show);
  // Marks the unit LOADING, then asks the network to load it. In that order, as a network may report the load's
  // outcome inside the call, and the outcome must not depend on which it does. A call that throws leaves the unit
  // LOADING, so that the load time-out counts the attempt as failed; the exception goes on.
  static void StartLoading(AdData& _ad, const std::function<void()>& _load);
  // The network's key for this player: for one over the protection age, the key of the mode without compliance.
  static const std::string& AppKeyOf(const AppConfigAdNetwork& _data);

 private:
  static void AddUninitialized(std::shared_ptr<AdService> _service);
  void ForEachMatch(const KeyFilter& _key, std::string_view _type, void (AdData::*_change)());
  std::string GetTrackerUrl(const std::string& _eventType, const AdLocation* _location, const std::string& _adType,
                            const std::optional<ImpressionData>& _impression) const;

  // Universal time.
  platform::DateTime ad_show_start;
  std::optional<AppConfigAdImpressionRate> ad_impression_rate;
};

}  // namespace sdk
