/*
 * Counts the ads watched since the install and sends an analytics event as play time reaches each
 * mark. Update runs Init until the saved data is ready, then hands a due mark to
 * TrySendAdsWatchedEventUnique, which records it and saves. The loaded totals stay fixed during a
 * launch and the live AdServices counters are added on reading, so saving repeatedly does not
 * count an ad twice.
 */
#include "sdk/core/analytics/ads_per_minute_tracker.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "sdk/core/ads/ad_services.h"
#include "sdk/core/analytics/analytics_plugin.h"
#include "sdk/core/runtime/plugin.h"
#include "sdk/core/store/saved_data.h"

namespace sdk {

// One bad field, or fewer than five, gives nullopt, which IsEnabled treats as off. Fields past the
// fifth must parse too but are ignored.
std::optional<AdsPerMinuteTrackerData> AdsPerMinuteTrackerData::TryParse(const std::string& _text) {
  std::vector<int> numbers;
  for (const std::string& field : platform::Split(_text, "|")) {
    const std::optional<int> number = platform::ParseInt(field);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  if (numbers.size() < 5) return std::nullopt;
  return AdsPerMinuteTrackerData{numbers[0] == 1, numbers[1], numbers[2], numbers[3], numbers[4]};
}

// Writes the current counts where TryParse reads totals: with 4 rewarded ads loaded and 2 shown
// now it writes 6, the starting total of the next launch.
std::string AdsPerMinuteTrackerData::ToString() const {
  return fmt::format("{:d}|{}|{}|{}|{}", enabled, lastMinuteTracked, CurrentIntersitials(), CurrentRewarded(),
                     CurrentPlayables());
}

int AdsPerMinuteTrackerData::CurrentIntersitials() const {
  return totalInterstitials + AdServices::interstitials_shown + AdServices::interstitial_videos_shown;
}

int AdsPerMinuteTrackerData::CurrentRewarded() const { return totalRewarded + AdServices::rewarded_videos_shown; }
int AdsPerMinuteTrackerData::CurrentPlayables() const { return totalPlayable + AdServices::playables_shown; }

void AdsPerMinuteTracker::Init() {
  if (initialized || !SavedData::initialized()) return;
  if (SavedData::first_run()) {
    engine::Log::Info("User first run, AdsPerMinuteTracker will be enabled.");
    data = AdsPerMinuteTrackerData{.enabled = true};
    // Without the key, a first launch that is killed would pass for an install older than the tracker.
    SaveData();
  } else {
    data = AdsPerMinuteTrackerData::TryParse(SavedData::GetJSON(ADS_OVER_TIME_SAVEDATA_KEY));
  }
  initialized = true;
}

void AdsPerMinuteTracker::Update() {
  if (!initialized) return Init();
  if (!IsEnabled()) return;
  for (const int minutes : minutesToTrack) {
    // The marks ascend and one is sent per call: at 130 minutes with 30 last tracked, this call
    // sends 60 and the next one 120.
    if (data->lastMinuteTracked < minutes && SavedData::total_play_time() / 60 >= minutes)
      return TrySendAdsWatchedEventUnique(minutes);
  }
}

void AdsPerMinuteTracker::TrySendAdsWatchedEventUnique(int _minutes) {
  try {
    if (AnalyticsPlugin* analytics = Plugin<AnalyticsPlugin>::Get()) {
      analytics->LogEvent(fmt::format("ads_in_{0}_mins", _minutes),
                          {{"rewardedWatched", data->CurrentRewarded()},
                           {"interstitialWatched", data->CurrentIntersitials()},
                           {"playableWatched", data->CurrentPlayables()}});
    }
  } catch (const std::exception& _error) {
    engine::Log::Error(fmt::format("Could not send event:\n{}", _error.what()));
  }
  // Set even when the plugin is absent or the send throws, or the same mark would be tried again
  // on every update.
  data->lastMinuteTracked = _minutes;
  SaveData();
}

void AdsPerMinuteTracker::SaveData() {
  if (data) SavedData::SetJSON(ADS_OVER_TIME_SAVEDATA_KEY, data->ToString());
}

}  // namespace sdk
