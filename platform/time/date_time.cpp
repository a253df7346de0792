#include "platform/time/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

namespace platform {
namespace {

constexpr int64_t DAYS_BEFORE_UNIX_EPOCH = 719'162;
constexpr int64_t MAX_TICKS = 3'652'059 * TimeSpan::TICKS_PER_DAY - 1;
constexpr int64_t TICKS_PER_MILLISECOND = TimeSpan::TICKS_PER_SECOND / 1000;
constexpr std::array<std::string_view, 7> DAY_NAMES = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> MONTH_NAMES = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::chrono::year_month_day CalendarDay(int _year, int _month, int _day) {
  return std::chrono::year(_year) / _month / _day;
}

std::chrono::year_month_day CalendarDay(int64_t _ticks) {
  return std::chrono::sys_days(std::chrono::days(_ticks / TimeSpan::TICKS_PER_DAY - DAYS_BEFORE_UNIX_EPOCH));
}

// In the shape, '9' stands for a digit and '*' for anything.
bool HasShape(std::string_view _text, std::string_view _shape) {
  return std::ranges::equal(_text, _shape, [](char _found, char _wanted) {
    return _wanted == '*' || (_wanted == '9' ? _found >= '0' && _found <= '9' : _found == _wanted);
  });
}

int Digits(std::string_view _text, size_t _start, size_t _count) {
  int value = 0;
  for (char digit : _text.substr(_start, _count)) value = value * 10 + (digit - '0');
  return value;
}

std::optional<DateTime> CheckedDate(int _year, int _month, int _day, std::string_view _time) {
  if (_year < 1 || !CalendarDay(_year, _month, _day).ok() || !HasShape(_time, "99:99:99")) return std::nullopt;
  const int hour = Digits(_time, 0, 2), minute = Digits(_time, 3, 2), second = Digits(_time, 6, 2);
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return DateTime(_year, _month, _day, hour, minute, second);
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double _seconds) {
  if (std::isnan(_seconds)) return {};
  const double limit = static_cast<double>(MAX_TICKS / TICKS_PER_SECOND);
  double whole = 0;
  const double fraction = std::modf(std::clamp(_seconds, -limit, limit), &whole);
  return TimeSpan(static_cast<int64_t>(whole) * TICKS_PER_SECOND + std::llround(fraction * TICKS_PER_SECOND));
}

DateTime::DateTime(int64_t _ticks) : ticks(std::clamp<int64_t>(_ticks, 0, MAX_TICKS)) {}

DateTime::DateTime(int _year, int _month, int _day, int _hour, int _minute, int _second)
    : DateTime((std::chrono::sys_days(CalendarDay(_year, _month, _day)).time_since_epoch().count() +
                DAYS_BEFORE_UNIX_EPOCH) *
                   TimeSpan::TICKS_PER_DAY +
               _hour * TimeSpan::TICKS_PER_HOUR + _minute * TimeSpan::TICKS_PER_MINUTE +
               _second * TimeSpan::TICKS_PER_SECOND) {}

std::optional<DateTime> DateTime::TryParse(std::string_view _text) {
  if (_text.ends_with('Z')) _text.remove_suffix(1);
  if (!HasShape(_text.substr(0, 10), "9999-99-99")) return std::nullopt;
  const bool hasTime = _text.size() > 10;
  if (hasTime && _text[10] != 'T' && _text[10] != ' ') return std::nullopt;
  return CheckedDate(Digits(_text, 0, 4), Digits(_text, 5, 2), Digits(_text, 8, 2),
                     hasTime ? _text.substr(11) : "00:00:00");
}

std::optional<DateTime> DateTime::TryParseHttpDate(std::string_view _text) {
  if (!HasShape(_text, "***, 99 *** 9999 ******** GMT")) return std::nullopt;
  const auto month = std::ranges::find(MONTH_NAMES, _text.substr(8, 3));
  if (month == MONTH_NAMES.end()) return std::nullopt;
  return CheckedDate(Digits(_text, 12, 4), static_cast<int>(month - MONTH_NAMES.begin()) + 1, Digits(_text, 5, 2),
                     _text.substr(17, 8));
}

std::string DateTime::ToString() const { return Format("yyyy-MM-ddTHH:mm:ss"); }

std::string DateTime::ToHttpDate() const {
  return fmt::format("{}, {:02} {} {} GMT", DAY_NAMES[DayOfWeek()], Day(), MONTH_NAMES[Month() - 1],
                     Format("yyyy HH:mm:ss"));
}

std::string DateTime::Format(std::string_view _pattern) const {
  const std::pair<std::string_view, int> fields[] = {{"yyyy", Year()},      {"MM", Month()},  {"dd", Day()},
                                                     {"HH", Hour()},        {"mm", Minute()}, {"ss", Second()},
                                                     {"fff", Millisecond()}};
  std::string text;
  while (!_pattern.empty()) {
    const auto field =
        std::ranges::find_if(fields, [&](const auto& _field) { return _pattern.starts_with(_field.first); });
    const bool isField = field != std::end(fields);
    const size_t length = isField ? field->first.size() : 1;
    text += isField ? fmt::format("{:0{}}", field->second, length) : std::string(1, _pattern.front());
    _pattern.remove_prefix(length);
  }
  return text;
}

int64_t DateTime::UnixSeconds() const { return (*this - UnixEpoch()).Ticks() / TimeSpan::TICKS_PER_SECOND; }
int64_t DateTime::UnixMilliseconds() const { return (*this - UnixEpoch()).Ticks() / TICKS_PER_MILLISECOND; }
int DateTime::Year() const { return static_cast<int>(CalendarDay(ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks).day())); }
int DateTime::DayOfWeek() const { return static_cast<int>((ticks / TimeSpan::TICKS_PER_DAY + 1) % 7); }
int DateTime::Millisecond() const { return static_cast<int>(ticks / TICKS_PER_MILLISECOND % 1000); }

}  // namespace platform
