#pragma once

#include <memory>
#include <string>

#include "engine/core/duration.h"

namespace sdk {

class AdService;
struct AdLocation;

// One ad unit of one network, which is loaded, shown and loaded again. Each failure in a row doubles the wait before
// the next load.
class AdData {
 public:
  enum State { STATE_EMPTY, STATE_LOADING, STATE_LOADED };

  static constexpr char TYPE_INTERSTITIAL[] = "interstitial";
  static constexpr char TYPE_INTERSTITIAL_VIDEO[] = "interstitial_video";
  static constexpr char TYPE_STATIC[] = "static";
  // The rewarded video.
  static constexpr char TYPE_VIDEO[] = "video";
  static constexpr char TYPE_BANNER[] = "banner";
  static constexpr char TYPE_MORE_APPS[] = "more_apps";
  static constexpr char TYPE_PANEL[] = "panel";
  static constexpr char TYPE_PLAYABLE[] = "playable";
  static constexpr char TYPE_IN_GAME[] = "in_game";
  // Seconds.
  static constexpr int DEFAULT_TIMEOUT_LENGHT = 3;
  static constexpr int LOAD_TIMEOUT = 10;

  AdData(int _adNetworkId, std::string _key, std::string _keyNoComp, std::string _type,
         const std::shared_ptr<AdLocation>& _location);

  // True for the interstitial, the interstitial video and the rewarded video.
  static bool IsFullScreenType(std::string_view _type);
  // The back-off in seconds: 0, 3, 6, 12 and so on, until an int is full.
  static int GetTimeoutLenght(int _iteration);

  void SetAdService(AdService& _service);
  void SetMaxAttempts();
  void UpdateAdLocation(const std::shared_ptr<AdLocation>& _location) { location = _location; }
  // The placement that it was last bound to.
  std::shared_ptr<AdLocation> ad_location() const { return location.lock(); }

  void SetStartedLoading();
  void SetLoaded();
  void SetCached() { is_ad_cached = true; }
  // For a unit that found no fill, or was used.
  void SetEmpty();
  void SetFailedToLoad() { SetEmpty(); }

  bool CanLoadAd() const { return max_attempts < 0 || attempt < max_attempts; }
  bool IsReady() const { return state == STATE_LOADED || is_ad_cached; }
  int LoadTimeInMS() const { return load_time; }

  // Services last as long as the process.
  AdService* ad_service = nullptr;
  int ad_network_id;
  State state = STATE_EMPTY;
  // The network keeps a copy that it can show in any state.
  bool is_ad_cached = false;
  // Seconds until the next load when empty, and until the load counts as failed when loading.
  engine::Duration preload_timeout;
  // Milliseconds.
  int load_time = 0;
  std::string key;
  // The key for players over the child-protection age.
  std::string key_no_comp;
  std::string type;
  // Failures in a row after which loading stops; -1 is no limit.
  int max_attempts = -1;
  // Failures since the last success. It is -1 right after one, so that a used unit reloads at once.
  int attempt = 0;

 private:
  void MeasureLoadTime();

  // Weak, because placements own their units.
  std::weak_ptr<AdLocation> location;
  double load_start = 0;
};

}  // namespace sdk
