#pragma once

#include <optional>
#include <string>

namespace sdk {

// What the tracker keeps between launches. The totals are those of earlier launches; the current counts add this one's.
struct AdsPerMinuteTrackerData {
  // Five integers joined by "|", in the order of the fields.
  static std::optional<AdsPerMinuteTrackerData> TryParse(const std::string& _text);
  std::string ToString() const;

  int CurrentIntersitials() const;
  int CurrentRewarded() const;
  int CurrentPlayables() const;

  bool enabled = false;
  int lastMinuteTracked = 0;
  int totalInterstitials = 0;
  int totalRewarded = 0;
  int totalPlayable = 0;
};

// Reports how many ads the player had seen when the install's play time passed each of four marks, once for each mark.
// Installs that are older than this tracker report nothing.
class AdsPerMinuteTracker {
 public:
  static constexpr char ADS_OVER_TIME_SAVEDATA_KEY[] = "AdsPerMinute";
  static constexpr int minutesToTrack[] = {30, 60, 120, 300};

  static void Init();
  static void Update();
  // Also for pausing and resuming.
  static void OnApplicationQuit() { SaveData(); }
  static bool IsEnabled() { return data && data->enabled; }

 private:
  static void TrySendAdsWatchedEventUnique(int _minutes);
  static void SaveData();

  static inline bool initialized = false;
  static inline std::optional<AdsPerMinuteTrackerData> data;
};

}  // namespace sdk
