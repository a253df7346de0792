/*
 * Checks that dates survive a round trip through their text forms, and that calendar changes leave
 * the clock's count of elapsed seconds alone.
 */
#include <gmock/gmock.h>

#include "platform/time/clock.h"

namespace platform {
namespace {

TEST(DateTime, ReadsWhatItWrites) {
  const DateTime date(2024, 2, 29, 23, 5, 9);
  EXPECT_EQ(date.ToString(), "2024-02-29T23:05:09");
  EXPECT_EQ(date.ToHttpDate(), "Thu, 29 Feb 2024 23:05:09 GMT");
  EXPECT_EQ(date.UnixSeconds(), 1709247909);
  EXPECT_EQ(DateTime::TryParse(date.ToString()), date);
  EXPECT_EQ(DateTime::TryParseHttpDate(date.ToHttpDate()), date);
  // 2024 is a leap year, so an hour after 23:05 on 29 February is 1 March.
  EXPECT_EQ(date.AddHours(1).Date(), DateTime(2024, 3, 1));
  // A shift beyond the calendar stops at its first day.
  EXPECT_EQ(DateTime().AddDays(-1e30).ToString(), "0001-01-01T00:00:00");
  for (const char* text : {"", "2023-02-29", "2024-13-01", "2024-01-01T24:00:00", "2024-01-01T", "yesterday"}) {
    EXPECT_EQ(DateTime::TryParse(text), std::nullopt) << text;
  }
}

TEST(Clock, SettingTheCalendarLeavesRealTimeAlone) {
  Clock::UseVirtualTime();
  Clock::SetUtcNow(DateTime(2030, 1, 1));
  Clock::SetLocalOffset(TimeSpan::FromHours(-2));
  Clock::Advance(90);
  Clock::ShiftCalendar(TimeSpan::FromDays(1));
  EXPECT_EQ(Clock::RealSeconds(), 90);
  // Midnight plus 90 seconds and one day is 2 January 00:01:30 in UTC; two hours less gives 1
  // January 22:01:30.
  EXPECT_EQ(Clock::LocalNow(), DateTime(2030, 1, 1, 22, 1, 30));
  EXPECT_EQ(Clock::ToUniversal(Clock::LocalNow()), DateTime(2030, 1, 2, 0, 1, 30));
}

}  // namespace
}  // namespace platform
