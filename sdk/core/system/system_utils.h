#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/time/clock.h"

namespace sdk {

// The app's identity and the device's language as the publisher's services want them, and tolerant date reading.
class SystemUtils {
 public:
  static constexpr int MAX_DATE_DIFF_SECONDS = 7 * 24 * 3600;

  // The given id, or the app's own, without a leading "air.".
  static std::string GetBundleID(const std::optional<std::string>& _bundleId = {});
  // Three digits to a part: "1.2.3" is 1002003. It logs an error and gives -1 for what does not fit.
  static int ConvertVersionStringToCode(std::string_view _version);
  static std::string ConvertVersionCodeToString(int _code);
  // Two letters; "en" for a language that the services do not know.
  static std::string GetSystemLanguageISOCode();

  // Reads a date in any of the usual orders of year, month and day, then validates it.
  static platform::DateTime DateTimeParse(std::string_view _text,
                                          platform::DateTime _default = platform::Clock::LocalNow());
  // A date a week or more ahead is taken to have day and month exchanged. If that does not help, the default.
  static platform::DateTime GetValidatedDate(platform::DateTime _date, platform::DateTime _default);

  static std::string ConvertDoubleNullableToString(std::optional<double> _value);
  static double ConvertDoubleNullableToDouble(std::optional<double> _value) { return _value.value_or(0); }
  static std::string ConvertIntegerNullableToString(std::optional<int> _value) {
    return _value ? std::to_string(*_value) : "";
  }
  static int ConvertIntegerNullableToInteger(std::optional<int> _value) { return _value.value_or(0); }
};

// Which platform the publisher's services are to believe this build runs on.
class PlatformUtils {
 public:
  // The name by which the publisher's services know this build. `_default` is for builds that have none.
  static std::string GetCurrentPlatformName(std::string_view /*_default*/ = {}) { return "android"; }
};

}  // namespace sdk
