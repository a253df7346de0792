/*
 * Fetches the date from a time server once, when the manager is created, and carries it forward by
 * adding up frame times. The detectors read that running date through the static accessor and
 * compare its calendar day with the one saved under their key. A failed fetch leaves the date
 * empty, and each later step passes that emptiness on instead of falling back to the device's
 * clock.
 */
#include "game/framework/login/login_manager.h"

#include "game/framework/core/game_settings.h"
#include "game/framework/diagnostics/config.h"
#include "game/framework/save/save_manager.h"
#include "game/framework/shell/internet_connectivity.h"
#include "platform/http/http.h"
#include "platform/time/clock.h"
#include "sdk/core/config/sdk_settings.h"

namespace Prototypes {

using platform::Clock;
using platform::DateTime;

std::optional<DateTime> DateTimeWebRequester::TryGetCurrentDateTimeWebRequest() {
  const platform::HttpResponse response =
      platform::Http::SendAndWait({.url = sdk::SdkSettings::Current().hosts.time,
                                   .timeoutSeconds = GameSettings::Current().timeServerTimeoutSeconds});
  if (!response.Succeeded()) {
    Logger::LogError("An error occurred during the date time web request " + response.error);
    Logger::Log("Date time not loaded from the web request");
    return std::nullopt;
  }
  const std::optional<DateTime> date = DateTime::TryParseHttpDate(response.Header("date").value_or(""));
  // HTTP dates are in GMT. Converting here makes the day change at the player's local midnight.
  return date ? std::optional(Clock::ToLocal(*date)) : std::nullopt;
}

void LoginManager::OnCreate() {
  Singleton::OnCreate();
  // A duplicate stops here, before it can block on a second request.
  if (!IsInstance()) return;
  currentLoginDate = Config::SIMULATE_TIME ? Config::SIMULATED_TIME : TryLoadCurrentLoginDate();
  // Set even when no date was loaded, so it means that the attempt is over, not that a date
  // exists.
  isInitialized = true;
}

void LoginManager::OnUpdate() {
  if (currentLoginDate) timeAfterDateDetection += Time::Delta();
}

std::optional<DateTime> LoginManager::TryLoadCurrentLoginDate() {
  // Asked first because the request blocks, and offline it could hold up the start until the
  // time-out.
  if (!InternetConnectivity::IsInternetAvailable()) {
    Logger::Log("LoginManager: Unable to provide the login date due to the internet connection unavailability");
    return std::nullopt;
  }
  const std::optional<DateTime> date = DateTimeWebRequester::TryGetCurrentDateTimeWebRequest();
  if (!date) Logger::Log("LoginManager: Unable to provide the login date as the current date time not loaded");
  return date;
}

std::optional<DateTime> LoginManager::TryGetCurrentDate() const {
  if (!currentLoginDate) return std::nullopt;
  // A login date of 23:59:30 with 45 seconds added gives 00:00:15 on the next day, so a session
  // can run into a new day.
  return currentLoginDate->AddSeconds(timeAfterDateDetection);
}

bool NextDayLoginDetector::TryDetectNextDay() const {
  const std::optional<DateTime> today = LoginManager::TryGetTrustedDate();
  if (!today) return false;
  // Whole dates are compared, not hours passed: 23:50 and then 00:10 is a new day, while 00:10 and
  // then 23:50 on the same date is not. A saved date later than today also answers no.
  if (IsPreviousLoginDateSaveExist() &&
      !LoginManager::IsNextDay(SaveManager::GetDateTime(saveKey, Clock::LocalNow()), *today)) {
    return false;
  }
  // Recorded before answering, so a second call on the same day returns false.
  SaveCurrentData(*today);
  return true;
}

void NextDayLoginDetector::SaveCurrentTimeAsLastLogin() const {
  if (const std::optional<DateTime> now = LoginManager::TryGetTrustedDate()) SaveCurrentData(*now);
}

void NextDayLoginDetector::SaveCurrentData(DateTime _date) const { SaveManager::SetDateTime(saveKey, _date); }

bool NextDayLoginDetector::IsPreviousLoginDateSaveExist() const { return SaveManager::HasKey(saveKey); }

void NextDayLoginDetector::Clear() const { SaveManager::ClearKey(saveKey); }

}  // namespace Prototypes
