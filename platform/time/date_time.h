#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A length of time, counted in ticks of 100 ns. It may be negative.
class TimeSpan {
 public:
  static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
  static constexpr int64_t TICKS_PER_MINUTE = TICKS_PER_SECOND * 60;
  static constexpr int64_t TICKS_PER_HOUR = TICKS_PER_MINUTE * 60;
  static constexpr int64_t TICKS_PER_DAY = TICKS_PER_HOUR * 24;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t _ticks) : ticks(_ticks) {}
  // Saturates at about 10,000 years, which keeps sums with dates from overflowing.
  static TimeSpan FromSeconds(double _seconds);
  static TimeSpan FromMinutes(double _minutes) { return FromSeconds(_minutes * 60); }
  static TimeSpan FromHours(double _hours) { return FromSeconds(_hours * 3600); }
  static TimeSpan FromDays(double _days) { return FromSeconds(_days * 86400); }

  int64_t Ticks() const { return ticks; }
  double TotalSeconds() const { return static_cast<double>(ticks) / TICKS_PER_SECOND; }
  double TotalHours() const { return static_cast<double>(ticks) / TICKS_PER_HOUR; }

  // The parts that a clock face would show: 26 hours are 1 day and 2 hours.
  int Days() const { return static_cast<int>(ticks / TICKS_PER_DAY); }
  int Hours() const { return static_cast<int>(ticks / TICKS_PER_HOUR % 24); }
  int Minutes() const { return static_cast<int>(ticks / TICKS_PER_MINUTE % 60); }
  int Seconds() const { return static_cast<int>(ticks / TICKS_PER_SECOND % 60); }

  TimeSpan operator+(TimeSpan _other) const { return TimeSpan(ticks + _other.ticks); }
  TimeSpan operator-(TimeSpan _other) const { return TimeSpan(ticks - _other.ticks); }
  TimeSpan operator-() const { return TimeSpan(-ticks); }
  auto operator<=>(const TimeSpan&) const = default;

 private:
  int64_t ticks = 0;
};

// A reading of a calendar clock, in ticks of 100 ns since the start of the year 1, which is also the default value.
// It carries no time zone: the clock that gave it says whether it is local or universal.
class DateTime {
 public:
  constexpr DateTime() = default;
  // Clamped to the years 1 to 9999.
  explicit DateTime(int64_t _ticks);
  DateTime(int _year, int _month, int _day, int _hour = 0, int _minute = 0, int _second = 0);
  static DateTime UnixEpoch() { return DateTime(1970, 1, 1); }
  static DateTime FromUnixSeconds(double _seconds) { return UnixEpoch().AddSeconds(_seconds); }

  // Reads what ToString writes; the time of day and a closing "Z" are optional.
  static std::optional<DateTime> TryParse(std::string_view _text);
  // Reads "Sun, 06 Nov 1994 08:49:37 GMT" as a universal time.
  static std::optional<DateTime> TryParseHttpDate(std::string_view _text);

  // "2024-03-09T17:05:00", in every locale, to the whole second.
  std::string ToString() const;
  std::string ToHttpDate() const;
  // Replaces yyyy, MM, dd, HH, mm, ss and fff in the pattern, and keeps the rest of it.
  std::string Format(std::string_view _pattern) const;

  int64_t Ticks() const { return ticks; }
  int64_t UnixSeconds() const;
  int64_t UnixMilliseconds() const;
  int Year() const;
  int Month() const;
  int Day() const;
  // 0 is Sunday.
  int DayOfWeek() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  int Millisecond() const;
  TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TICKS_PER_DAY); }
  // The midnight that began this day.
  DateTime Date() const { return *this - TimeOfDay(); }

  DateTime AddSeconds(double _seconds) const { return *this + TimeSpan::FromSeconds(_seconds); }
  DateTime AddMinutes(double _minutes) const { return *this + TimeSpan::FromMinutes(_minutes); }
  DateTime AddHours(double _hours) const { return *this + TimeSpan::FromHours(_hours); }
  DateTime AddDays(double _days) const { return *this + TimeSpan::FromDays(_days); }

  DateTime operator+(TimeSpan _span) const { return DateTime(ticks + _span.Ticks()); }
  DateTime operator-(TimeSpan _span) const { return DateTime(ticks - _span.Ticks()); }
  TimeSpan operator-(DateTime _other) const { return TimeSpan(ticks - _other.ticks); }
  auto operator<=>(const DateTime&) const = default;

 private:
  int64_t ticks = 0;
};

}  // namespace platform
