#pragma once

#include <optional>
#include <string>

#include "game/framework/core/singleton.h"
#include "platform/time/date_time.h"

namespace Prototypes {

// Asks the time server for the date, which the player cannot move by setting the device's clock.
struct DateTimeWebRequester {
  // The "date" header of the time server's answer, as local time. It blocks until the answer or the time-out.
  static std::optional<platform::DateTime> TryGetCurrentDateTimeWebRequest();
};

// The date that the daily features go by, which setting the device's clock does not move. It is fetched once, at
// creation, and then follows game time. If that fails there is no date until the next start.
class LoginManager : public Singleton<LoginManager> {
 public:
  bool IsInitialized() const { return isInitialized; }
  double GetTimeAfterDateDetection() const { return timeAfterDateDetection; }

  // As it was at the start.
  std::optional<platform::DateTime> TryGetCurrentLoginDate() const { return currentLoginDate; }
  std::optional<platform::DateTime> TryGetCurrentDate() const;
  // The same, and none in a scene without the manager.
  static std::optional<platform::DateTime> TryGetTrustedDate() {
    return Instance() ? Instance()->TryGetCurrentDate() : std::nullopt;
  }

  static bool IsNextDay(platform::DateTime _previousDate, platform::DateTime _currentDate) {
    return _currentDate.Date() > _previousDate.Date();
  }

 private:
  void OnCreate() override;
  void OnUpdate() override;

  static std::optional<platform::DateTime> TryLoadCurrentLoginDate();

  std::optional<platform::DateTime> currentLoginDate;
  double timeAfterDateDetection = 0;
  bool isInitialized = false;
  BOOST_DESCRIBE_CLASS(LoginManager, (Singleton), (), (), ())
};

// Tells, for one key of the save, whether a new calendar day has begun since the date recorded there. Without a trusted
// date it answers no and records nothing.
class NextDayLoginDetector {
 public:
  explicit NextDayLoginDetector(std::string _saveKey) : saveKey(std::move(_saveKey)) {}

  // A yes records today. A key without a date counts as a new day.
  bool TryDetectNextDay() const;

  void SaveCurrentTimeAsLastLogin() const;
  void SaveCurrentData(platform::DateTime _date) const;
  bool IsPreviousLoginDateSaveExist() const;
  void Clear() const;

 private:
  std::string saveKey;
};

}  // namespace Prototypes
