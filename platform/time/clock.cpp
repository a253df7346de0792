#include "platform/time/clock.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <limits>

namespace platform {
namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TICKS_PER_SECOND>>;
constexpr int64_t MACHINE_ZONE = std::numeric_limits<int64_t>::min();

const std::chrono::steady_clock::time_point PROCESS_START = std::chrono::steady_clock::now();
std::atomic<bool> isVirtual = false;
std::atomic<double> virtualSeconds = 0;
std::atomic<int64_t> calendarShiftTicks = 0;
std::atomic<int64_t> localOffsetTicks = MACHINE_ZONE;

DateTime UnshiftedNow() {
  if (isVirtual) return DateTime(2025, 6, 2, 12).AddSeconds(virtualSeconds);
  const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return DateTime::UnixEpoch() + TimeSpan(sinceEpoch.count());
}

TimeSpan LocalOffsetAt(DateTime _universal) {
  if (const int64_t fixed = localOffsetTicks; fixed != MACHINE_ZONE) return TimeSpan(fixed);
  const std::time_t seconds = _universal.UnixSeconds();
  std::tm local{};
  return localtime_r(&seconds, &local) ? TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff)) : TimeSpan();
}

}  // namespace

double Clock::RealSeconds() {
  if (isVirtual) return virtualSeconds;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - PROCESS_START).count();
}

DateTime Clock::UtcNow() { return UnshiftedNow() + TimeSpan(calendarShiftTicks); }
DateTime Clock::ToLocal(DateTime _universal) { return _universal + LocalOffsetAt(_universal); }
DateTime Clock::ToUniversal(DateTime _local) { return _local - LocalOffsetAt(_local - LocalOffsetAt(_local)); }

void Clock::UseVirtualTime() {
  if (!isVirtual.exchange(true)) localOffsetTicks = 0;
}

void Clock::Advance(double _seconds) { virtualSeconds += _seconds; }
void Clock::SetUtcNow(DateTime _now) { calendarShiftTicks = (_now - UnshiftedNow()).Ticks(); }
void Clock::ShiftCalendar(TimeSpan _shift) { calendarShiftTicks += _shift.Ticks(); }
void Clock::SetLocalOffset(TimeSpan _offset) { localOffsetTicks = _offset.Ticks(); }

}  // namespace platform
