/*
 * Converts between the forms in which ids, versions, languages and dates arrive and those that the
 * SDK uses. Most of the work is in dates: each known style is rearranged into year, month and day
 * for one parser, and a result too far in the future is tried again with day and month exchanged.
 * The style that last worked is remembered between calls, so the same text can be read differently
 * later. Bad input gives a fallback value.
 */
#include "sdk/core/system/system_utils.h"

#include <fmt/format.h>

#include <span>

#include "engine/core/log.h"
#include "platform/system/device.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "sdk/core/config/sdk_settings.h"

namespace sdk {
namespace {

using platform::DateTime;

// A device language outside this list is answered with "en".
constexpr std::string_view LANGUAGES[] = {"af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl",
                                          "en", "et", "fo", "fi", "fr", "de", "el", "he", "hu", "is",
                                          "id", "it", "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro",
                                          "ru", "sr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};

// One way of writing a date: the separator, and which of its three numbers are the year, the month and the day.
struct DateStyle {
  std::string_view separator;
  int year;
  int month;
  int day;
};
// The order settles ambiguous dates: with slashes, month first is tried before day first. The
// first entry is tried ahead of even the remembered style.
constexpr DateStyle DATE_STYLES[] = {{"-", 0, 1, 2}, {"/", 2, 0, 1}, {"/", 2, 1, 0},
                                     {".", 2, 1, 0}, {"/", 0, 1, 2}, {"-", 2, 1, 0}};

// The style that last read a date which the device's own could not.
const DateStyle* current_culture = nullptr;

// Only the part before a space or "T" is rearranged, and the time is put back unchanged. In the
// style with dots, "5.3.2024 10:00" becomes "2024-03-05 10:00".
std::optional<DateTime> TryParseDate(std::string_view _text, const DateStyle& _style) {
  const std::string_view date = _text.substr(0, _text.find_first_of(" T"));
  const std::vector<std::string> numbers = platform::Split(date, _style.separator);
  std::optional<DateTime> parsed;
  if (numbers.size() == 3) {
    parsed = DateTime::TryParse(fmt::format("{}-{:0>2}-{:0>2}{}", numbers[_style.year], numbers[_style.month],
                                            numbers[_style.day], _text.substr(date.size())));
  }
  if (!parsed) engine::Log::Info("DateTime parse failed with error: The text is not a date in this style.");
  return parsed;
}

// Only the future is limited; a past date passes however old it is.
bool IsPlausible(DateTime _date) {
  return (_date - platform::Clock::LocalNow()).TotalSeconds() < SystemUtils::MAX_DATE_DIFF_SECONDS;
}

}  // namespace

// "air.com.example.game" gives "com.example.game".
std::string SystemUtils::GetBundleID(const std::optional<std::string>& _bundleId) {
  constexpr std::string_view PREFIX = "air.";
  const std::string id = _bundleId.value_or(SdkSettings::Current().bundleId);
  return id.starts_with(PREFIX) ? id.substr(PREFIX.size()) : id;
}

// Each part takes three decimal digits, so "1.2.3" gives 1002003 and "1.2" gives 1002. Parts must
// stay below 1000, or they run into the one before.
int SystemUtils::ConvertVersionStringToCode(std::string_view _version) {
  int64_t code = 0;
  for (const std::string& part : platform::Split(_version, ".")) {
    const std::optional<int> number = platform::ParseInt(part);
    if (!number) {
      engine::Log::Error(
          "SystemUtils.ConvertVersionStringToCode(string version) - string parameter couldn't be converted into an "
          "int");
      return -1;
    }
    code = code * 1000 + *number;
    // Checked after every part, so the 64-bit sum cannot overflow itself. "2147.483.648" is one
    // past the largest int and gives -1.
    if (!std::in_range<int>(code)) {
      engine::Log::Error(
          "SystemUtils.ConvertVersionStringToCode(string version) - CHECKED and CAUGHT: The code overflows.");
      return -1;
    }
  }
  return static_cast<int>(code);
}

// Expects a code made of three parts: 1002003 gives "1_2_3", but 1002 gives "0_1_2".
std::string SystemUtils::ConvertVersionCodeToString(int _code) {
  return fmt::format("{}_{}_{}", _code / 1'000'000, _code / 1000 % 1000, _code % 1000);
}

std::string SystemUtils::GetSystemLanguageISOCode() {
  const std::string locale = platform::Device::Locale();
  // With a region, Chinese is either simplified or traditional, and the services know neither.
  if (locale.starts_with("zh_")) return "en";
  const std::string language = locale.substr(0, locale.find('_'));
  // The two written forms of Norwegian share the one code in the list.
  if (language == "nb" || language == "nn") return "no";
  return std::ranges::count(LANGUAGES, language) > 0 ? language : "en";
}

DateTime SystemUtils::DateTimeParse(std::string_view _text, DateTime _default) {
  _text = platform::TrimView(_text);
  std::optional<DateTime> date = TryParseDate(_text, DATE_STYLES[0]);
  // Once "25/12/2023" has been read day first, "03/04/2024" is taken as 3 April; without that it
  // would be 4 March.
  if (!date && current_culture) date = TryParseDate(_text, *current_culture);
  for (const DateStyle& style : std::span(DATE_STYLES).subspan(1)) {
    if (date) break;
    date = TryParseDate(_text, style);
    if (date) current_culture = &style;
  }
  return date ? GetValidatedDate(*date, _default) : _default;
}

DateTime SystemUtils::GetValidatedDate(DateTime _date, DateTime _default) {
  if (IsPlausible(_date)) return _date;
  // A day over 12 cannot serve as a month. Below that the exchange is valid, since every month
  // number is also a day.
  if (_date.Day() > 12) {
    engine::Log::Info("GetValidatedDate failed to retrieve alternative date with error: The day cannot be a month.");
    return _default;
  }
  const DateTime exchanged(_date.Year(), _date.Day(), _date.Month(), _date.Hour(), _date.Minute(), _date.Second());
  return IsPlausible(exchanged) ? exchanged : _default;
}

std::string SystemUtils::ConvertDoubleNullableToString(std::optional<double> _value) {
  // Empty text keeps an absent value distinct from zero.
  return _value ? platform::FormatNumber(*_value) : "";
}

}  // namespace sdk
